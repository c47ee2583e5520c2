/*
 * Run-time class information rests on static CRuntimeClass records, each linked by pointer to its
 * base's. A class puts a DECLARE macro in its body and the matching IMPLEMENT macro in one source
 * file; the virtual GetRuntimeClass then finds the record even through a CObject pointer, and a
 * class without the macros answers with its base's. The DYNCREATE pair also stores a creation
 * function, so an object can be made from its record alone.
 */
#pragma once
// The root of the framework's classes, with run-time class information and
// dynamic creation: a document template creates documents, frames and views
// from their CRuntimeClass records.

#include "platform/system/WinTypes.h"

class CObject;
class CArchive;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)(); // nullptr for classes that cannot be created dynamically
    CRuntimeClass* m_pBaseClass;

    // A new object of the class, or nullptr when the class has no creation function.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
    static CRuntimeClass classCObject;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    virtual void Serialize(CArchive& ar);

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// RUNTIME_CLASS(CObject) gives &CObject::classCObject; the argument must be the bare class name,
// since it is pasted into the member's name.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so private members declared after it need their own specifier.
#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static CRuntimeClass class##class_name;                                                        \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

// Only the address of the base's record is taken, so the order in which source files are
// initialized does not matter.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                                \
    CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), pfnNew,        \
                                                   RUNTIME_CLASS(base_class_name)};                \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                           \
        return RUNTIME_CLASS(class_name);                                                          \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// Needs a constructor callable without arguments; the object comes from new, so the caller must
// see to its deletion.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name;                                                                     \
    }                                                                                              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)

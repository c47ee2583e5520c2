#pragma once
// Where expanded or compressed bytes go.

#include "platform/system/WinTypes.h"

#include <cstddef>
#include <vector>

class SzddSink {
public:
    virtual ~SzddSink() = default;
    // False when the bytes could not be taken (a full disk, for example).
    virtual bool Write(const BYTE* p, std::size_t n) = 0;
};

// A sink that collects everything in memory.
class SzddVectorSink : public SzddSink {
public:
    bool Write(const BYTE* p, std::size_t n) override {
        m_bytes.insert(m_bytes.end(), p, p + n);
        return true;
    }
    std::vector<BYTE>& Bytes() { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

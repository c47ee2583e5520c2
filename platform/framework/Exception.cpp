/*
 * Allocates the exceptions on the heap; whoever catches one frees it with Delete.
 */
#include "platform/framework/Exception.h"

void AfxThrowUserException() {
    throw new CUserException;
}

void AfxThrowArchiveException(int cause, LPCSTR lpszFileName) {
    throw new CArchiveException(cause, lpszFileName);
}

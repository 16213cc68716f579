/*
 * Counts the references to the handler and deletes it when the last one is released.
 */
#include "types/xml/SAXContentHandlerImpl.h"

namespace qx {

SaxResult SAXContentHandlerImpl::QueryInterface(SaxInterface wanted, void** object)
{
    if (wanted != SaxInterface::Unknown && wanted != SaxInterface::ContentHandler) {
        *object = nullptr;
        return SaxResult::NoInterface;
    }
    *object = static_cast<ISAXContentHandler*>(this);
    // The pointer handed out is a counted reference, so its receiver owes one Release.
    AddRef();
    return SaxResult::Ok;
}

int SAXContentHandlerImpl::Release()
{
    const int remaining = --FReferences;
    if (remaining == 0) {
        delete this;
    }
    return remaining;
}

} // namespace qx

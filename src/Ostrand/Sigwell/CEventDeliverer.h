#pragma once

#include <QString>

#include "VantrelExport.h"

class QObject;
class QWidget;

namespace UW {

// A link of the event chain. deliverEvent offers an integer-coded event to the
// parent deliverer, then to its parent and so on, until a handler answers true
// or the chain ends. The sender itself is never offered its own event.
class VANTREL_EXPORT CEventDeliverer
{
public:
    explicit CEventDeliverer(CEventDeliverer* parent = nullptr);
    CEventDeliverer(const CEventDeliverer& other) = default;
    CEventDeliverer& operator=(const CEventDeliverer& other) = default;
    virtual ~CEventDeliverer();

    CEventDeliverer* parentDeliverer() const { return m_pParentDeliverer; }
    void setParentDeliverer(CEventDeliverer* parent) { m_pParentDeliverer = parent; }

protected:
    void deliverEvent(int type, int id, int value, QString text, void* data);
    // true = consumed; the base consumes nothing.
    virtual bool handleEvent(int type, int id, int value, QString text, void* data);
    // The link an event goes to next; event widgets look it up in the live
    // widget tree here, so the chain follows containers that moved.
    virtual CEventDeliverer* nextDeliverer();

    // Assigned directly by derived classes (event widgets on parent change,
    // table columns for their delegates).
    CEventDeliverer* m_pParentDeliverer;
};

// The deliverer of a widget; for a widget that is not one, the nearest
// deliverer among its ancestors, so plain Qt containers do not cut the chain.
// Null for null or when no ancestor is a deliverer.
VANTREL_EXPORT CEventDeliverer* castEventDeliverer(QWidget* widget);

// Clears the parent pointer of every deliverer below root that points at
// dying, so no event reaches a deliverer whose destructor has begun.
VANTREL_EXPORT void detachChildDeliverers(QObject* root, const CEventDeliverer* dying);

} // namespace UW

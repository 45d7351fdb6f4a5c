/*
 * Passes events up a chain of parent pointers until a handler answers true, and helps to keep that
 * chain valid. castEventDeliverer finds the link that belongs to a widget, while
 * detachChildDeliverers clears links to an object being destroyed. The parent pointers are not
 * owning: nothing here deletes a parent.
 */
#include "CEventDeliverer.h"

#include <QObject>
#include <QWidget>

namespace UW {

CEventDeliverer::CEventDeliverer(CEventDeliverer* parent)
    : m_pParentDeliverer(parent)
{
}

CEventDeliverer::~CEventDeliverer() = default;

void CEventDeliverer::deliverEvent(int type, int id, int value, QString text, void* data)
{
    CEventDeliverer* receiver = nextDeliverer();
    while (receiver) {
        // Taken before the handler runs: a handler may delete its own object.
        CEventDeliverer* next = receiver->nextDeliverer();
        if (receiver->handleEvent(type, id, value, text, data))
            return;
        receiver = next;
    }
}

CEventDeliverer* CEventDeliverer::nextDeliverer()
{
    return m_pParentDeliverer;
}

bool CEventDeliverer::handleEvent(int, int, int, QString, void*)
{
    return false;
}

CEventDeliverer* castEventDeliverer(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* deliverer = dynamic_cast<CEventDeliverer*>(w))
            return deliverer;
    }
    return nullptr;
}

void detachChildDeliverers(QObject* root, const CEventDeliverer* dying)
{
    if (!root)
        return;
    for (QObject* child : root->children()) {
        // The cast runs across from QObject, so it finds children that inherit both classes.
        if (auto* deliverer = dynamic_cast<CEventDeliverer*>(child)) {
            if (deliverer->parentDeliverer() == dying)
                deliverer->setParentDeliverer(nullptr);
        }
        // The search goes on below every child, deliverer or not, because plain containers may lie
        // between two links.
        detachChildDeliverers(child, dying);
    }
}

} // namespace UW

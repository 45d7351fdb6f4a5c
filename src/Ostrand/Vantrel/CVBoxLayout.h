#pragma once

#include <QVBoxLayout>

#include "CEventDeliverer.h"
#include "VantrelExport.h"

namespace UW {

// A vertical box layout in the event chain: it has no handler, so whatever
// is offered to it goes on to the widget it was built on.
class VANTREL_EXPORT CVBoxLayout : public QVBoxLayout, public CEventDeliverer
{
    Q_OBJECT

public:
    explicit CVBoxLayout(QWidget* parent = nullptr);
    ~CVBoxLayout() override;
};

} // namespace UW

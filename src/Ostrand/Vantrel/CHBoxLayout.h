#pragma once

#include <QHBoxLayout>

#include "CEventDeliverer.h"
#include "VantrelExport.h"

namespace UW {

// A horizontal box layout in the event chain: it has no handler, so whatever
// is offered to it goes on to the widget it was built on.
class VANTREL_EXPORT CHBoxLayout : public QHBoxLayout, public CEventDeliverer
{
    Q_OBJECT

public:
    explicit CHBoxLayout(QWidget* parent = nullptr);
    ~CHBoxLayout() override;
};

} // namespace UW

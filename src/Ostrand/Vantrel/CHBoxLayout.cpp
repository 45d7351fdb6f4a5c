#include "CHBoxLayout.h"

#include <QWidget>

namespace UW {

// A plain cast, not castEventDeliverer: the layout reports to its own widget
// or to nobody.
CHBoxLayout::CHBoxLayout(QWidget* parent)
    : QHBoxLayout(parent)
    , CEventDeliverer(dynamic_cast<CEventDeliverer*>(parent))
{
}

CHBoxLayout::~CHBoxLayout() = default;

} // namespace UW

#include "CVBoxLayout.h"

#include <QWidget>

namespace UW {

// A plain cast, not castEventDeliverer: the layout reports to its own widget
// or to nobody.
CVBoxLayout::CVBoxLayout(QWidget* parent)
    : QVBoxLayout(parent)
    , CEventDeliverer(dynamic_cast<CEventDeliverer*>(parent))
{
}

CVBoxLayout::~CVBoxLayout() = default;

} // namespace UW

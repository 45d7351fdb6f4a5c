#include "IBaseTableTipElement.h"

namespace UW {

IBaseTableTipElement::~IBaseTableTipElement() = default;

} // namespace UW

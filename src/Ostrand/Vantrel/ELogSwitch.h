#pragma once

namespace UW {

// Numbers of the log centre's switches that widgets of this library test
// before writing a debug line (tavvik::CLogCenter).
enum ELogSwitch
{
    LSW_COMBO_FOCUS = 12,
    LSW_ACTIVE = 443,
};

} // namespace UW

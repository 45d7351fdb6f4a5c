#pragma once

#include <array>
#include <memory>

#include "CNStateJiuGongImage.h"
#include "EButtonState.h"
#include "ENormalButtonType.h"

namespace UW {

// The themed small-button images the push-button and multiple-buttons
// delegates draw (internal): one four-state nine-grid image per button
// type, indexed by ENormalButtonType.
namespace SmallButtonImages {

using Images = std::array<std::unique_ptr<CNStateJiuGongImage>, 4>;

inline Images make()
{
    static const char* const keys[] = {"img_btn_small_lite", "img_btn_small_normal", "img_btn_small_warning",
                                       "img_btn_small_critical"};
    Images images;
    for (int i = 0; i < 4; ++i)
        images[i] = std::make_unique<CNStateJiuGongImage>(true, QLatin1String(keys[i]), 4, 7, 30, 6, 15);
    return images;
}

// Null for a hidden button or one of no known type.
inline const CNStateJiuGongImage* forButton(const Images& images, bool visible, ENormalButtonType type)
{
    if (!visible || type < NBT_LITE || type > NBT_CRITICAL)
        return nullptr;
    return images[type].get();
}

// The image state of a button state; an unknown state draws as normal.
inline int stateIndex(EButtonState state)
{
    return state >= BS_NORMAL && state <= BS_DISABLED ? int(state) : 0;
}

} // namespace SmallButtonImages
} // namespace UW

#pragma once

namespace zazodi {

// On which side of its opener a menu appears. Popup_Normal leaves a button's menu to the context click.
enum TPopupAlign { Popup_Right, Popup_Bottom, Popup_Normal, Popup_Left, Popup_Top };

}  // namespace zazodi

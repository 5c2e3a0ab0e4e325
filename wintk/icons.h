// The toolkit's own pictures, all on white.
#pragma once

#include "wintk/image.h"

// For message boxes.
ui_image* ui_bomb_icon();
ui_image* ui_hand_icon();
ui_image* ui_question_icon();
ui_image* ui_info_icon();

// For lists.
ui_image* ui_radio_on_image();
ui_image* ui_radio_off_image();
ui_image* ui_check_on_image();
ui_image* ui_check_off_image();

#pragma once
// Everything a window class needs of the forms model.
#include "platform/application.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/reader_names.h"
#include "platform/rich_text.h"
#include "platform/round_frame.h"
#include "platform/services.h"

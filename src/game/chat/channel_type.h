// The chat channels.
#pragma once

#include "protocolcommon/chat_enums.h"

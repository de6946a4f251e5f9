// The operator's web endpoints.
#pragma once

#include "base/value.h"

namespace tavo::sandbox {

class Sandbox;

void InstallWebRoutes(Sandbox& sandbox);
// Its part in web_login.cpp.
void InstallLoginRoutes(Sandbox& sandbox);
// Its part in web_channels.cpp: the channels' scripts and the operator's reports.
void InstallChannelRoutes(Sandbox& sandbox);
// The payment notice of the development channel, in web_pay.cpp.
void InstallPayRoutes(Sandbox& sandbox);
// The portrait server, in web_portraits.cpp: uploads are kept and served back.
void InstallPortraitRoutes(Sandbox& sandbox);
// The gift codes of the welfare window, in features/welfare_codes.cpp.
void InstallGiftCodeRoutes(Sandbox& sandbox);
// The voice clips of the chat, under /sound/.
void InstallSoundRoutes(Sandbox& sandbox);

// What the init query answers. A test that wants something else changes it in a route of its own.
Value InitReply(Sandbox& sandbox);

}  // namespace tavo::sandbox

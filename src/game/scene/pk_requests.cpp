#include "game/scene/pk_requests.h"

#include "base/format.h"
#include "game/scene/scene_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {

PkRequests::PkRequests()
    : pending_({
          .icon = MAINUI_TIP_TYPE::PLAY_PK_REQ,
          .key = [](const PkRequest& request) { return request.req_name; },
          .keep_duplicates = true,
          .text =
              [](const PkRequest& request) {
                return Format(Language::Scene::PkReqAlert, RichTextUtil::Plain(request.req_name),
                              RichTextUtil::Plain(request.scene_name));
              },
          .answer = [this](const PkRequest& request, bool accept) { SentPkAnswer(accept, request); },
      }) {}

PkRequests::~PkRequests() = default;

// A second challenge of one player waits and counts beside the first; refusing one settles both.
void PkRequests::Add(const PkRequest& request) { pending_.Add(request); }

// Accepting settles every challenge; refusing, those of the same player.
void PkRequests::SentPkAnswer(bool accept, const PkRequest& request) {
  Send(CSPkReqAnswer{.answer = accept, .request = request});
  if (accept) pending_.Clear();
}

}  // namespace tavo

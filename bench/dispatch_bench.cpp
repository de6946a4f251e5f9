#include "bench/figure.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo::bench {
namespace {

// Moves that are split from a stream, decoded and handed to a handler. The reads end in the middle of frames.
FIGURE(dispatch_per_s, "1/s") {
  constexpr int kMessages = 10'000;
  constexpr size_t kReadSize = 4096;
  Bytes stream;
  for (int i = 0; i < kMessages; ++i) {
    const Bytes frame = Encode(SCObjMove{.obj_id = i, .pos_x = i % 200, .pos_y = i % 150, .move_speed = 500}, 0);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }

  ProtocolPool pool;
  FrameSplitter splitter;
  int handled = 0;
  const Handle handler = pool.Register<SCObjMove>([&](const SCObjMove& move) { handled += move.obj_id == handled; });
  const double seconds = SecondsPerCall([&] {
    handled = 0;
    for (size_t at = 0; at < stream.size(); at += kReadSize) {
      splitter.Append(stream.data() + at, std::min(kReadSize, stream.size() - at));
      while (const auto frame = splitter.Next()) pool.Dispatch(frame->type, frame->body);
    }
  });
  return handled / seconds;
}

}  // namespace
}  // namespace tavo::bench

// The portrait server: a POST to /avatar/SERVER/FILE keeps the bytes, and a GET of the same path serves them.
#include <map>
#include <memory>

#include "sandbox/sandbox.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {

void InstallPortraitRoutes(Sandbox& sandbox) {
  // The web server holds its lock while a route runs.
  auto files = std::make_shared<std::map<std::string, std::string>>();
  sandbox.web().Route("/avatar/", [files](const WebRequest& request) -> WebReply {
    if (request.method == "POST") {
      if (request.body.empty()) return {400, ""};
      (*files)[request.path] = request.body;
      return {200, "ok"};
    }
    const auto file = files->find(request.path);
    return file == files->end() ? WebReply{404, ""} : WebReply{200, file->second};
  });
}

}  // namespace tavo::sandbox

/*
 * Starts the client from its command line; a failed creation ends with exit code 1.
 */
#include "app/application.h"

int main(int argc, char** argv) {
  const auto options = tavo::ParseCommandLine(argc, argv, "The tavo game client.");
  const auto application = tavo::Application::Create(options, false);
  if (!application) return 1;
  application->Run();
  return 0;
}

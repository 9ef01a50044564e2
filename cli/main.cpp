// kinvex-cli: the headless batch tool over the core. Scripts and checks
// outside the project read its output, so formats stay fixed.

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"Kinvex command-line tool: reads a GEDCOM file without changing it", "kinvex-cli"};
  app.set_version_flag("--version", std::string("kinvex-cli ") + KINVEX_VERSION);
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
  }
  return 0;
}

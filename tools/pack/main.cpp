// coral-pack: packs assets/ into the built-in resources, the content tree and the inner games that ship with the app.
#include <filesystem>

#include "base/format.h"
#include "base/text.h"
#include "platform/command_line.h"
#include "tools/pack/packer.h"

namespace coral {
namespace {

// Chooses one of three jobs: --loose wins over --archive, and without either the full pack runs.
// The folder given to --loose is emptied of files that the run did not write, as are content/ and
// packaged/ below --out, so none of them may hold anything else.
int Run(const CommandLine& command_line) {
  // Asked only inside the chosen job, so an option that another job needs is not demanded.
  const auto required = [&](std::string_view option) {
    const std::optional<std::string> value = command_line.Get(option);
    if (!value) throw UsageError(Format("--{0} is required", option));
    return *value;
  };
  // Copying never runs the resource compiler, so rcc stays empty and --rcc may be left out.
  if (const std::optional<std::string> loose = command_line.Get("loose")) {
    CopyFolders({.assets = required("assets"), .folders = Split(required("folders"), ','), .out = *loose, .rcc = ""});
    return 0;
  }
  if (const std::optional<std::string> archive = command_line.Get("archive")) {
    PackFolders({.assets = required("assets"),
                 .folders = Split(required("folders"), ','),
                 .out = *archive,
                 .rcc = required("rcc")});
    return 0;
  }
  // Only the full pack loads the settings, which scramble its scripts and archives; a single
  // archive is sealed without them.
  Pack({.assets = required("assets"),
        .out = required("out"),
        .rcc = required("rcc"),
        .settings = command_line.LoadSettings()});
  return 0;
}

}  // namespace
}  // namespace coral

int main(int argc, char** argv) {
  // Run looks options up by these names, so a name changed here must change there too.
  return coral::RunProgram(
      {.name = "coral-pack",
       .summary = "Packs the assets into DIR/content/ (the content server's tree) and DIR/packaged/ (the built-in "
                  "resources and the inner games that ship with the app), or with --archive some folders of the assets "
                  "into one "
                  "archive. The same input always gives the same bytes.",
       .options = {{"assets", "DIR", "the asset sources"},
                   {"out", "DIR", "where the packed content goes"},
                   {"archive", "FILE", "instead, one archive of the --folders, for the tests"},
                   {"loose", "DIR", "instead, the --folders copied there as files, with the pictures' outlines"},
                   {"folders", "LIST", "folders below the assets, such as hall/Fish,hall/Web"},
                   {"rcc", "FILE", "the resource compiler"},
                   coral::kConfigOption,
                   coral::kLogLevelOption}},
      argc, argv, coral::Run);
}

// coral-rate-calculator: the panel that lists the combinations of single rates that make a total, and filters a file
// of totals into those that can be made.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/template.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "tools/rate_calculator/palvorin_rate_calculator.h"

namespace coral {
namespace {

// The tool runs from the source tree, beside the kit and the art.
const std::filesystem::path kSourceFolder = CORAL_SOURCE_DIR;
// Joined to kSourceFolder before use, so the panel is found from any working directory.
constexpr char kTemplateFile[] = "tools/rate_calculator/RateCalculatorUI.qml";
// Used as it stands, so unlike the template it counts from the working directory.
constexpr char kDefaultOutput[] = "assets/Resources/Table/PalvorinRateFilterOutput.txt";

int Run(const CommandLine& command_line) {
  const std::optional<std::string> rates = command_line.Get("rates");
  // Tried before the engine starts, so that a wrong path ends the program at once. The content is
  // dropped here; the filter reads the file again when its button is clicked.
  if (rates && !ReadFile(*rates)) throw std::runtime_error("cannot read " + *rates);

  Engine::StartToolkit(false);
  Engine::Options options;
  options.title = "倍率组合";
  options.kit_folder = (kSourceFolder / "assets/kit").string();
  Engine engine(std::move(options));
  // Resource paths come without an extension, and the first existing file wins. The folder
  // outranks the extension: for "Fish/a", assets/builtin/Fish/a.png is chosen before
  // assets/hall/Fish/a.qml. Within one folder the order is .qml, .svg, .png, .jpg.
  engine.SetLocator([](std::string_view resource_path) -> std::optional<std::string> {
    for (const char* root : {"assets/builtin", "assets/hall"}) {
      for (const char* extension : {".qml", ".svg", ".png", ".jpg"}) {
        const std::filesystem::path file = kSourceFolder / root / (std::string(resource_path) + extension);
        if (std::filesystem::exists(file)) return file.string();
      }
    }
    return std::nullopt;
  });

  // The component has to be known before the panel is built from its template, since Require below
  // expects to find it on the instantiated root.
  RegisterComponents<PalvorinRateCalculator>();
  const TemplatePtr panel = Template::Load((kSourceFolder / kTemplateFile).string());
  if (!panel) throw std::runtime_error(std::string("the panel does not load: ") + kTemplateFile);
  auto& calculator = panel->Instantiate().Require<PalvorinRateCalculator>();
  // Without this option no file is chosen, and the filter button only logs a message until one is.
  if (rates) calculator.ChooseRateJson(*rates);
  // Set before Run, so the output path is in place by the time a button can be clicked.
  calculator.SetOutputFile(command_line.Get("out").value_or(kDefaultOutput));
  engine.Run();
  return 0;
}

}  // namespace
}  // namespace coral

int main(int argc, char** argv) {
  return coral::RunProgram(
      {.name = "coral-rate-calculator",
       .summary = "Lists the combinations of 1 to 8 different single rates that make a total, and filters a JSON list "
                  "of totals, [{\"Rate\": 12}, ...], into those that can be made. The results go to the log.",
       .options = {{"rates", "FILE", "the totals to filter"},
                   {"out", "FILE",
                    "where the filter writes the totals it found (default: "
                    "assets/Resources/Table/PalvorinRateFilterOutput.txt)"},
                   coral::kLogLevelOption}},
      argc, argv, coral::Run);
}

// A platform over two scratch folders, and content in them as the packer lays it out: scrambled archives, their file
// list, the dependency manifest and the asset map.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/archive_index.h"
#include "platform/platform.h"
#include "tests/support/folders.h"

namespace coral::test {

// A 16-bit mono WAV of that many samples.
std::string MakeWav(size_t samples);

class ContentFixture : public testing::Test {
 public:
  struct Bundle {
    std::string name;
    std::map<std::string, std::string> files;
    // By archive name.
    std::vector<std::string> needs;
  };

  ContentFixture();
  ~ContentFixture() override;

  // Writes the archives, the manifest, the map and the file list into `folder`, and answers the list's text.
  std::string WriteContent(const std::filesystem::path& folder, const std::vector<Bundle>& bundles,
                           std::string_view header = "#1.0.0.0#Android#Hall#Hall");
  // A scrambled archive named after its digest, as an archive file of the list; answers its file name.
  std::string WriteArchive(const std::filesystem::path& folder, const std::string& name,
                           const std::map<std::string, std::string>& files);
  // Gives the hall context settings, a loader and an archive manager over these folders.
  void SetUpHall(bool initialise = true);

  std::filesystem::path Downloads() const { return data_.Path() / "Hall"; }
  const std::filesystem::path& Packaged() const { return packaged_.Path(); }
  // The file name that each archive got.
  std::map<std::string, std::string> file_of;

 private:
  TempFolder data_;
  TempFolder packaged_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace coral::test

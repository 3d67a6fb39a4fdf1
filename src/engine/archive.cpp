/*
 * Seals a Qt resource file with a signature and a checksum, and mounts such a pack in memory. Open
 * checks from the outside in: the signature, then the MD5, then the offsets that ResourceWalker
 * follows, and only then gives the bytes to Qt. The walk also yields the set of file names, from
 * which Find answers for this archive alone, though others may share its root. The bytes must stay
 * in place while they are mounted, so the archive owns them and its destructor unmounts them.
 */
#include "engine/archive.h"

#include <QByteArray>
#include <QFile>
#include <QResource>
#include <QString>
#include <cstdint>
#include <vector>

#include "base/log.h"
#include "engine/qt/conversions.h"
#include "platform/digest.h"

namespace coral {
namespace {

// What a sealed archive begins with, then the MD5 of the resource file as 32 hex digits, then the resource file.
constexpr std::string_view kSignature = "CGARCHV1";
constexpr size_t kDigestSize = 32;
constexpr size_t kHeaderSize = kSignature.size() + kDigestSize;

// The binary resource file, as the resource compiler writes it: a header, then offsets into the file for the tree of
// entries, the payloads and the names. All numbers are big-endian.
constexpr std::string_view kResourceMagic = "qres";
constexpr uint32_t kOldestVersion = 1;
constexpr uint32_t kNewestVersion = 3;
// The magic, the version and three offsets, of four bytes each; version 3 adds four bytes of
// flags.
constexpr size_t kHeaderWithoutFlags = 20;
constexpr size_t kHeaderWithFlags = 24;
// A name offset (4 bytes) and flags (2), then for a directory the number of children (4) and the
// index of the first (4). A file has its payload offset in the last four.
constexpr size_t kEntrySizeV1 = 14;
// Later versions add a 64-bit modification time to each entry.
constexpr size_t kEntrySizeV2 = 22;
constexpr uint16_t kDirectoryFlag = 0x02;
// A name is its UTF-16 length, a hash, then the UTF-16 code units.
constexpr size_t kNameHeaderSize = 6;
constexpr size_t kPayloadHeaderSize = 4;
// Deeper trees than this are no archive of ours, and would only serve to exhaust the stack.
constexpr int kMaxDepth = 64;

// Checks every offset of a resource file against its length before Qt follows them, and lists its files.
class ResourceWalker {
 public:
  explicit ResourceWalker(std::string_view file) : file_(file) {}

  std::optional<std::set<std::string, std::less<>>> Files() {
    // The length is tested first because Number32 does not check what it reads.
    if (file_.size() < kHeaderWithoutFlags || file_.substr(0, kResourceMagic.size()) != kResourceMagic) return {};
    const uint32_t version = Number32(4);
    if (version < kOldestVersion || version > kNewestVersion) return {};
    if (version >= 3 && file_.size() < kHeaderWithFlags) return {};
    tree_ = Number32(8);
    data_ = Number32(12);
    names_ = Number32(16);
    entry_size_ = version == 1 ? kEntrySizeV1 : kEntrySizeV2;
    if (!Fits(tree_, entry_size_) || !Walk(0, "", 0)) return {};
    // Moves the set out, so a walker serves for one call.
    return std::move(files_);
  }

 private:
  // Subtracts rather than adds, so that a huge length cannot wrap round and pass. Offset 90 with
  // length 20 fails in a file of 100 bytes, as only 10 are left.
  bool Fits(uint64_t offset, uint64_t length) const {
    return offset <= file_.size() && length <= file_.size() - offset;
  }

  uint32_t Number32(size_t at) const {
    uint32_t value = 0;
    // Each byte is made unsigned first, as a negative char would fill the upper bits with ones.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(file_[at + i]);
    return value;
  }
  uint16_t Number16(size_t at) const {
    return static_cast<uint16_t>((static_cast<uint8_t>(file_[at]) << 8) | static_cast<uint8_t>(file_[at + 1]));
  }

  std::optional<std::string> Name(uint32_t offset) const {
    const uint64_t at = uint64_t(names_) + offset;
    if (!Fits(at, kNameHeaderSize)) return {};
    const uint16_t length = Number16(at);
    if (!Fits(at + kNameHeaderSize, uint64_t(length) * 2)) return {};
    std::u16string units(length, u'\0');
    for (uint16_t i = 0; i < length; ++i) units[i] = static_cast<char16_t>(Number16(at + kNameHeaderSize + 2 * i));
    std::string name = QString::fromStdU16String(units).toStdString();
    // A slash inside a name would make it pass for a path of several levels.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    return name;
  }

  // Visits an entry and what lies below it, depth first, and notes the path of each file. One bad
  // entry fails the whole walk, so that no part of a malformed tree gets mounted.
  bool Walk(uint64_t index, const std::string& path, int depth) {
    if (depth > kMaxDepth) return false;
    const uint64_t at = tree_ + index * entry_size_;
    if (!Fits(at, entry_size_)) return false;
    const uint16_t flags = Number16(at + 4);
    if (!(flags & kDirectoryFlag)) {
      const uint64_t payload = uint64_t(data_) + Number32(at + 10);
      // The length field must fit before it is read, and then the payload that it announces.
      if (!Fits(payload, kPayloadHeaderSize) || !Fits(payload + kPayloadHeaderSize, Number32(payload))) return false;
      files_.insert(path);
      return true;
    }
    const uint32_t count = Number32(at + 6);
    const uint64_t first = Number32(at + 10);
    // Children come after their parent, which rules out cycles.
    if (first <= index || !Fits(tree_ + first * entry_size_, uint64_t(count) * entry_size_)) return false;
    for (uint64_t child = first; child < first + count; ++child) {
      const std::optional<std::string> name = Name(Number32(tree_ + child * entry_size_));
      // Paths get no leading slash, as in "sounds/step.wav", which is the form that Find looks up.
      if (!name || !Walk(child, path.empty() ? *name : path + "/" + *name, depth + 1)) return false;
    }
    return true;
  }

  std::string_view file_;
  uint64_t tree_ = 0;
  uint64_t data_ = 0;
  uint64_t names_ = 0;
  uint64_t entry_size_ = 0;
  std::set<std::string, std::less<>> files_;
};

// "hall/" becomes "/hall", and an empty root becomes "/".
std::string NormalRoot(std::string root) {
  while (root.size() > 1 && root.ends_with('/')) root.pop_back();
  if (!root.starts_with('/')) root.insert(root.begin(), '/');
  return root;
}

}  // namespace

std::string Archive::Seal(std::string_view resource_file) {
  std::string sealed;
  sealed.reserve(kHeaderSize + resource_file.size());
  sealed.append(kSignature).append(Md5Hex(resource_file)).append(resource_file);
  return sealed;
}

ArchivePtr Archive::Open(std::string bytes, std::string root) {
  if (bytes.size() < kHeaderSize || std::string_view(bytes).substr(0, kSignature.size()) != kSignature) {
    log::Error("refused an archive of {0} bytes that is not sealed as one", bytes.size());
    return nullptr;
  }
  // A view into bytes, of use only until they are moved into the archive below. The names that the
  // walker returns are copies and outlast it.
  const std::string_view resource_file = std::string_view(bytes).substr(kHeaderSize);
  if (std::string_view(bytes).substr(kSignature.size(), kDigestSize) != Md5Hex(resource_file)) {
    log::Error("refused an archive of {0} bytes whose checksum does not match: it is cut or damaged", bytes.size());
    return nullptr;
  }
  std::optional<std::set<std::string, std::less<>>> files = ResourceWalker(resource_file).Files();
  if (!files) {
    log::Error("refused an archive whose resource file is malformed");
    return nullptr;
  }
  std::shared_ptr<Archive> archive(new Archive(std::move(bytes), NormalRoot(std::move(root))));
  // Qt keeps the pointer and reads through it later, so it gets the archive's own bytes at their
  // final address.
  if (!QResource::registerResource(archive->ResourceFile(), ToQt(archive->root_))) {
    log::Error("Qt would not mount an archive at {0}", archive->root_);
    // Without its bytes the archive's destructor does not unmount what was never mounted.
    archive->bytes_.reset();
    return nullptr;
  }
  archive->files_ = std::move(*files);
  return archive;
}

Archive::Archive(std::string bytes, std::string root)
    : bytes_(std::make_unique<const std::string>(std::move(bytes))), root_(std::move(root)) {}

Archive::~Archive() {
  // Qt finds the mount by the same pointer and root that registered it.
  if (bytes_) QResource::unregisterResource(ResourceFile(), ToQt(root_));
}

const unsigned char* Archive::ResourceFile() const {
  return reinterpret_cast<const unsigned char*>(bytes_->data() + kHeaderSize);
}

std::optional<std::string> Archive::Find(std::string_view name) const {
  while (name.starts_with('/')) name.remove_prefix(1);
  if (!files_.contains(name)) return std::nullopt;
  // Under the root "/hall" the name "a.png" gives ":/hall/a.png"; under "/" it gives ":/a.png",
  // without a double slash.
  return ":" + (root_ == "/" ? std::string() : root_) + "/" + std::string(name);
}

std::optional<std::string> Archive::Read(std::string_view name) const {
  const std::optional<std::string> path = Find(name);
  if (!path) return std::nullopt;
  QFile file(ToQt(*path));
  if (!file.open(QIODevice::ReadOnly)) {
    log::Error("cannot read {0} of a mounted archive", *path);
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace coral

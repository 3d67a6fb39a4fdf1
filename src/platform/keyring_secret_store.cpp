/*
 * Keeps the secrets in a map in memory and mirrors the whole map, as JSON, into one keyring entry.
 * The constructor starts a read and waits a little for it; a Set() that alters something starts a
 * write if the state is Idle. One job runs at a time: Finish() returns the state to Idle and
 * writes what has changed meanwhile. In the state MemoryOnly the map still works, but nothing is
 * written.
 */
#include "platform/keyring_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "base/json.h"
#include "base/log.h"
#include "platform/qt_text.h"

namespace coral {
namespace {

constexpr const char* kService = "Coral Gunner";
// An entry that comes later than this, because the user had to unlock the keyring, is still taken in.
constexpr int kReadWaitMs = 3000;
constexpr int kExitWaitMs = 500;

// Asking for a keyring without a session bus would try to start one. The game names an address of "disabled:" when
// there is none, so that nothing else starts one either.
bool HasSessionBus() {
  const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (address == "disabled:") return false;
  return !address.isEmpty() || (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
                                QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"));
}

}  // namespace

// The entry is named after the resolved path, so that two spellings of one folder share an entry
// and different folders do not.
KeyringSecretStore::KeyringSecretStore(const std::filesystem::path& data_folder)
    : entry_name_(std::filesystem::weakly_canonical(std::filesystem::absolute(data_folder) / "secrets").string()) {
  if (!QCoreApplication::instance() || !HasSessionBus()) {
    log::Info("There is no keyring: sign-in secrets last for this run only");
    return;
  }
  Read();
  WaitWhile(State::Reading, kReadWaitMs);
}

KeyringSecretStore::~KeyringSecretStore() { WaitWhile(State::Writing, kExitWaitMs); }

std::string KeyringSecretStore::Get(std::string_view key) const { return Value(secrets_)[key].AsString(); }

void KeyringSecretStore::Set(std::string_view key, std::string_view secret) {
  if (Get(key) == secret) return;
  Put(secrets_, key, secret);
  changed_ = true;
  WriteChanges();
}

// The jobs delete themselves when they finish.
void KeyringSecretStore::Read() {
  auto* job = new QKeychain::ReadPasswordJob(kService);
  // Connected ahead of the handler in Start(), and Qt calls handlers in that order: the stored
  // secrets are merged before Finish() can write. The other way round, a write could replace the
  // entry without them.
  QObject::connect(job, &QKeychain::Job::finished, job, [self = Ref<Object>(this), this, job] {
    if (!self) return;
    const Value stored = ParseJson(job->textData().toStdString()).value_or(Value());
    for (const auto& [key, secret] : stored.AsMap()) {
      // A secret set while the read was under way is newer than the stored one and wins.
      if (!Value(secrets_).Has(key)) Put(secrets_, key, secret);
    }
  });
  Start(*job, State::Reading);
}

void KeyringSecretStore::WriteChanges() {
  if (state_ != State::Idle || !changed_) return;
  // Cleared before the job starts, so that a Set() during the write marks the map again and
  // Finish() writes once more.
  changed_ = false;
  auto* job = new QKeychain::WritePasswordJob(kService);
  job->setTextData(ToQString(ToJson(secrets_)));
  Start(*job, State::Writing);
}

void KeyringSecretStore::Start(QKeychain::Job& job, State state) {
  state_ = state;
  job.setKey(ToQString(entry_name_));
  job.setInsecureFallback(false);
  QObject::connect(&job, &QKeychain::Job::finished, &job, [self = Ref<Object>(this), this, &job] {
    if (self) Finish(job);
  });
  job.start();
}

void KeyringSecretStore::Finish(const QKeychain::Job& job) {
  // A missing entry is no failure: it is what the first run finds.
  if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
    log::Warn("The keyring cannot be used ({0}): sign-in secrets last for this run only",
              job.errorString().toStdString());
    state_ = State::MemoryOnly;
    return;
  }
  state_ = State::Idle;
  WriteChanges();
}

void KeyringSecretStore::WaitWhile(State state, int limit_ms) const {
  if (state_ != state || !QCoreApplication::instance()) return;
  QTimer limit;
  limit.setSingleShot(true);
  limit.start(limit_ms);
  while (state_ == state && limit.isActive()) {
    // This sleeps until some event comes. The timer's own timeout is one, which ends the wait when
    // the keyring stays silent.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace coral

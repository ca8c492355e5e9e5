/*
 * Encrypts preference values and hides their key names before handing both to a PlainStore as
 * ordinary text entries. Open loads or creates the install key, derives the two subkeys and tests
 * the existing entries; after that the typed setters turn values into text and go through Write,
 * and the typed getters go through Read and Decrypt. EntryName links both paths, since its result
 * is the lookup name and also part of what is authenticated. A null plain_ marks the closed state,
 * in which no subkeys are held.
 */
#include "platform/prefs/SecureStore.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cctype>
#include <vector>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsDetail.h"

namespace plat {
namespace fs = std::filesystem;
using namespace prefs_detail;

namespace {
// The literal is split because a hex escape takes in every hex digit after it: written as one
// piece, the "e" of "enc:" would become part of the escape.
constexpr std::string_view kEntryPrefix = "\x01" "enc:";
// Exactly 8 characters plus the terminator. The context and the two ids below feed the key
// derivation, so changing one of them makes existing entries unreachable or unreadable.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "AdaPrefs";
constexpr std::uint64_t kNameSubkeyId = 1;
constexpr std::uint64_t kValueSubkeyId = 2;
constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(crypto_kdf_KEYBYTES == 32 && crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// The size check comes first because std::equal reads as many characters of `b` as `a` has. The
// casts matter too: tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Writes a complete, synced temporary file and then gives it the real name, so a reader of keyFile
// doesn't meet a half-written key. When `lostRace` is set, `key` holds bytes that were not kept,
// and the caller must read the winner's file instead.
bool CreateKeyFile(const fs::path& keyFile, unsigned char* key, std::string& error, bool& lostRace) {
  lostRace = false;
  const fs::path parent = keyFile.parent_path();
  if (!parent.empty() && !MakePrivateDirs(parent, error)) return false;
  fs::path temp = keyFile;
  // Unique per writer: two first runs at once must not write through each other's file.
  temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(randombytes_random());
  ::unlink(temp.c_str());
  randombytes_buf(key, 32);
  if (!WriteFileSynced(temp, std::string_view(reinterpret_cast<const char*>(key), 32), error)) {
    ::unlink(temp.c_str());
    return false;
  }
  // link() refuses to replace: if another process made a key meanwhile, that key wins.
  if (::link(temp.c_str(), keyFile.c_str()) != 0) {
    if (errno == EEXIST) {
      lostRace = true;
      ::unlink(temp.c_str());
      return false;
    }
    // link() can also fail where the filesystem has no hard links; rename then puts the file in
    // place.
    if (::rename(temp.c_str(), keyFile.c_str()) != 0) {
      error = ErrnoText("cannot create " + keyFile.string());
      ::unlink(temp.c_str());
      return false;
    }
  } else {
    ::unlink(temp.c_str());
  }
  // The key file exists by now, so a failed folder sync is not reported and its message is
  // cleared.
  FsyncDir(parent.empty() ? fs::path(".") : parent, error);
  error.clear();
  return true;
}

// Each pass reads the file or tries to create it. Losing the creation race leads to another pass,
// which reads the other process's key, so both processes end up with the same one. Three passes
// bound the loop.
bool LoadOrCreateKey(const fs::path& keyFile, unsigned char* key, std::string& error) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string bytes;
    ReadResult r = ReadWholeFile(keyFile, bytes, error, 4096);
    // A key that exists but can't be read, for instance for lack of permission, must not be
    // replaced: that would cost every entry it protects.
    if (r == ReadResult::Failed) return false;
    if (r == ReadResult::Ok && bytes.size() == 32) {
      std::copy(bytes.begin(), bytes.end(), key);
      sodium_memzero(bytes.data(), bytes.size());
      struct stat st {};
      // The mask 077 picks the group and other bits: mode 0644 leaves 044 and is tightened, mode
      // 0600 leaves 0.
      if (::stat(keyFile.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        LogWarning("prefs: " + keyFile.string() + " was readable by others; restricting it to its owner");
        ::chmod(keyFile.c_str(), 0600);
      }
      return true;
    }
    sodium_memzero(bytes.data(), bytes.size());
    if (r != ReadResult::Missing) {
      fs::path aside = MoveAside(keyFile, ".corrupt-", error);
      if (aside.empty()) return false;
      LogWarning("prefs: install key " + keyFile.string() + " is not a key; kept as " + aside.string() +
                 ", making a new one (encrypted preferences start over)");
    }
    bool lostRace = false;
    if (CreateKeyFile(keyFile, key, error, lostRace)) return true;
    if (!lostRace) return false;
  }
  error = "cannot settle the install key " + keyFile.string();
  return false;
}
}  // namespace

SecureStore::~SecureStore() { Clear(); }

// Wipes the subkeys and returns to the closed state. Entries in the plain store stay as they are.
void SecureStore::Clear() {
  sodium_memzero(nameKey_.data(), nameKey_.size());
  sodium_memzero(valueKey_.data(), valueKey_.size());
  plain_ = nullptr;
}

// Clearing first means a failed Open leaves the store closed, even if it was open before on
// another key.
bool SecureStore::Open(PlainStore& plain, const fs::path& keyFile, std::string* error) {
  Clear();
  if (!EnsureSodium()) {
    SetError(error, "libsodium failed to initialise");
    return false;
  }
  if (keyFile.empty()) {
    SetError(error, "no install key file given");
    return false;
  }
  std::error_code ec;
  // Must be asked before LoadOrCreateKey, which creates the file. The answer only selects the
  // wording of the damage warning.
  const bool hadKey = fs::exists(keyFile, ec);
  unsigned char master[32];
  std::string message;
  if (!LoadOrCreateKey(keyFile, master, message)) {
    sodium_memzero(master, sizeof master);
    SetError(error, message);
    return false;
  }
  // Different ids give independent subkeys from one master key, which is wiped once both exist.
  crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), kNameSubkeyId, kKdfContext, master);
  crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), kValueSubkeyId, kKdfContext, master);
  sodium_memzero(master, sizeof master);
  plain_ = &plain;
  warnedClosed_ = false;
  if (!DropUnreadable(plain, hadKey, error)) {
    Clear();
    return false;
  }
  return true;
}

// Needs valueKey_ to be derived already. With 5 encrypted entries of which 4 decrypt, all 5 are
// dropped after the copy is made. A store without encrypted entries passes at once, as 0 equals 0.
bool SecureStore::DropUnreadable(PlainStore& plain, bool hadKey, std::string* error) {
  std::vector<std::string> entries;
  std::size_t readable = 0;
  for (const auto& k : plain.Keys()) {
    if (k.rfind(kEntryPrefix, 0) != 0) continue;
    entries.push_back(k);
    if (Decrypt(k, plain.GetString(k))) ++readable;
  }
  if (readable == entries.size()) return true;

  const std::string count = std::to_string(entries.size());
  std::string why;
  if (readable > 0)
    why = std::to_string(entries.size() - readable) + " of its " + count + " encrypted entries cannot be read";
  else if (hadKey)
    why = "the install key opens none of its " + count + " encrypted entries (the key or the store is damaged)";
  else
    why = "the install key was missing, so none of its " + count + " encrypted entries can be read";
  std::string message;
  // The copy has to come before the first delete, or the old entries would be lost with nothing to
  // recover them from.
  const fs::path aside = plain.KeepCopyAside(&message);
  if (aside.empty()) {
    SetError(error, "the store is damaged (" + why + ") and cannot be kept aside: " + message);
    return false;
  }
  for (const auto& k : entries) plain.DeleteKey(k);
  LogWarning("prefs: " + (plain.Directory() / "prefs.dat").string() + " is damaged: " + why + "; kept as " +
             aside.string() + ", the encrypted preferences start over");
  // A failed flush is only logged: the entries are already dropped in memory, so the store can be
  // used.
  if (!plain.Flush(&message)) LogWarning("prefs: cannot save the fresh store yet: " + message);
  return true;
}

// The hash is deterministic for one nameKey_, which is what lets a later read find the entry. The
// result has 69 characters: 5 of prefix and 64 hex digits.
std::string SecureStore::EntryName(std::string_view key) const {
  unsigned char hash[32];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                     nameKey_.data(), nameKey_.size());
  std::string name(kEntryPrefix);
  name += ToHex(hash, sizeof hash);
  return name;
}

std::optional<std::string> SecureStore::Read(std::string_view key) const {
  if (!plain_) return std::nullopt;
  const std::string name = EntryName(key);
  return Decrypt(name, plain_->GetString(name));
}

// Gives no value for malformed base64, a short blob or a failed authentication, without telling
// them apart. An encrypted empty text is different: it comes back as an empty string, not as
// missing.
std::optional<std::string> SecureStore::Decrypt(const std::string& name, std::string_view encoded) const {
  if (encoded.empty()) return std::nullopt;
  // Decoded base64 is shorter than its text, so the encoded size is room enough.
  std::string sealed(encoded.size(), '\0');
  std::size_t sealedSize = 0;
  const char* end = nullptr;
  // Given an end pointer, the decoder stops at the first foreign character without failing, so
  // `end` must be compared with the real end. The minimum of 24 + 16 = 40 bytes keeps the size
  // subtractions below from wrapping.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(), encoded.data(),
                        encoded.size(), nullptr, &sealedSize, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != encoded.data() + encoded.size() || sealedSize < kNonceBytes + kTagBytes) {
    return std::nullopt;
  }
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
  const auto* cipher = nonce + kNonceBytes;
  const std::size_t cipherSize = sealedSize - kNonceBytes;
  std::string text(cipherSize - kTagBytes, '\0');
  unsigned long long textSize = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(text.data()), &textSize,
                                                 nullptr, cipher, cipherSize,
                                                 reinterpret_cast<const unsigned char*>(name.data()), name.size(),
                                                 nonce, valueKey_.data()) != 0) {
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(textSize));
  return text;
}

void SecureStore::Write(std::string_view key, std::string_view text) {
  if (!plain_) {
    if (!warnedClosed_) LogWarning("prefs: encrypted store written before it was opened; the value is dropped");
    warnedClosed_ = true;
    return;
  }
  const std::string name = EntryName(key);
  // One buffer holds nonce, ciphertext and tag in the order Decrypt expects. The text "42" takes
  // 24 + 2 + 16 = 42 bytes.
  std::string sealed(kNonceBytes + text.size() + kTagBytes, '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  // A nonce must not repeat under one key, so each write draws a new one; saving the same value
  // twice gives different stored text.
  randombytes_buf(nonce, kNonceBytes);
  unsigned long long cipherSize = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceBytes, &cipherSize,
                                             reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                             reinterpret_cast<const unsigned char*>(name.data()), name.size(),
                                             nullptr, nonce, valueKey_.data());
  // The length macro counts the terminating zero, which the resize below removes: 42 bytes need 57
  // characters here and leave 56.
  std::string encoded(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), nonce, sealed.size(), sodium_base64_VARIANT_ORIGINAL);
  encoded.resize(std::char_traits<char>::length(encoded.c_str()));
  plain_->SetString(name, encoded);
}

// Decrypts the entry, so one that is present but unreadable counts as absent.
bool SecureStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

// A number beyond int range, such as 3000000000 saved by SetInt64, gives `def`.
int SecureStore::GetInt(std::string_view key, int def) const {
  auto text = Read(key);
  int value = def;
  return text && ParseDecimalInt(*text, value) ? value : def;
}

std::string SecureStore::GetString(std::string_view key, std::string_view def) const {
  auto text = Read(key);
  return text ? std::move(*text) : std::string(def);
}

bool SecureStore::GetBool(std::string_view key, bool def) const {
  auto text = Read(key);
  if (!text) return def;
  if (EqualsNoCase(*text, "True")) return true;
  if (EqualsNoCase(*text, "False")) return false;
  return def;
}

void SecureStore::SetInt(std::string_view key, int v) { Write(key, std::to_string(v)); }

// Parses into a local first, so a number with trailing text such as "12x" can't change `out`.
bool SecureStore::TryGetInt64(std::string_view key, int64_t& out) const {
  auto text = Read(key);
  if (!text || text->empty()) return false;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value, 10);
  if (ec != std::errc() || end != text->data() + text->size()) return false;
  out = value;
  return true;
}

int64_t SecureStore::GetInt64(std::string_view key, int64_t def) const {
  int64_t value = def;
  return TryGetInt64(key, value) ? value : def;
}

void SecureStore::SetInt64(std::string_view key, int64_t v) { Write(key, std::to_string(v)); }
void SecureStore::SetString(std::string_view key, std::string_view v) { Write(key, v); }
void SecureStore::SetBool(std::string_view key, bool v) { Write(key, v ? "True" : "False"); }

// Needs only the name, so an unreadable entry can be deleted too. Does nothing while the store is
// closed.
void SecureStore::DeleteKey(std::string_view key) {
  if (plain_) plain_->DeleteKey(EntryName(key));
}

}  // namespace plat

#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PlainStore.h"

namespace plat {

// The encrypted preference store, layered over a PlainStore: each entry is one text entry of it.
//
// Entry name: "\x01enc:" followed by the hex of a keyed BLAKE2b hash of the key name. The leading control
// byte means no printable key can ever equal an encrypted entry's name, so plain keys and encrypted keys
// never collide, and the same key always maps to the same entry on one install.
// Entry value: base64 of a random 24-byte nonce followed by XChaCha20-Poly1305 of the value text, with the
// entry name as associated data, so a value edited in the file or moved to another entry fails to decrypt.
// Names and values use separate subkeys derived from the per-install key, a 32-byte random file (mode 0600).
//
// Values are stored as text: integers as decimal text, booleans as "True" or "False". Any entry that is
// missing, empty, not text, or fails to decrypt reads as missing: "", 0, false or the given default.
// Until Open succeeds, reads give the default and writes are dropped with a logged warning.
//
// The PlainStore passed to Open must outlive this store; changes reach disk when it is flushed.
class SecureStore {
public:
  SecureStore() = default;
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;
  ~SecureStore();

  // keyFile: path of the per-install 32-byte random key (created with mode 0600 when missing; sodium randombytes).
  // A key file of the wrong size is moved aside as <keyFile>.corrupt-<n> and a new key made (what it
  // protected is unreadable either way); a key file that can't be read or made is an error.
  // Open checks every encrypted entry of `plain`. When any fails to decrypt (a damaged or lost key
  // opens none of them; an edited store leaves some unreadable), the store as it was is kept as
  // prefs.dat.corrupt-<n> beside it, a warning says so, every encrypted entry is dropped and the
  // plain store is flushed: the encrypted preferences start over, whole, and no dead entries stay.
  // A copy that can't be kept is an error (nothing is dropped then).
  bool Open(PlainStore& plain, const std::filesystem::path& keyFile, std::string* error = nullptr);
  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int def = 0) const;  // stored text parsed as decimal; unparsable -> def
  std::string GetString(std::string_view key, std::string_view def = "") const;
  bool GetBool(std::string_view key, bool def = false) const;  // "True"/"False" (any letter case)
  void SetInt(std::string_view key, int v);                    // stored as decimal text
  // 64-bit integers, stored as decimal text like SetInt (so GetInt reads a small one too).
  // TryGetInt64 is false, leaving `out` alone, for a missing entry or one that is not a whole
  // decimal number within 64 bits.
  bool TryGetInt64(std::string_view key, int64_t& out) const;
  int64_t GetInt64(std::string_view key, int64_t def = 0) const;
  void SetInt64(std::string_view key, int64_t v);
  void SetString(std::string_view key, std::string_view v);
  void SetBool(std::string_view key, bool v);  // "True"/"False"
  void DeleteKey(std::string_view key);

private:
  std::string EntryName(std::string_view key) const;
  std::optional<std::string> Read(std::string_view key) const;
  std::optional<std::string> Decrypt(const std::string& name, std::string_view encoded) const;
  bool DropUnreadable(PlainStore& plain, bool hadKey, std::string* error);
  void Write(std::string_view key, std::string_view text);
  void Clear();

  PlainStore* plain_ = nullptr;
  std::array<unsigned char, 32> nameKey_{};
  std::array<unsigned char, 32> valueKey_{};
  bool warnedClosed_ = false;
};

}  // namespace plat

// One encrypted entry holding anything: reads of it give a value or the default, never more.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlainStore.h"
#include "platform/prefs/PrefsDetail.h"
#include "platform/prefs/SecureStore.h"

namespace {
// Both stores live together because the secure one is opened on top of the plain one, and the
// target writes through plain what it then reads through secure.
struct Stores {
  plat::PlainStore plain;
  plat::SecureStore secure;
  std::string entry;  // the plain entry behind the encrypted key "Para"
};

Stores& Get() {
  // Built once, on the first input; later inputs reuse the same stores and only replace the one
  // entry.
  static Stores* s = [] {
    plat::SetLogSink([](plat::LogLevel, std::string_view, void*) {}, nullptr);
    auto* made = new Stores;
    const auto dir = fuzz::ScratchDir();
    std::string error;
    if (!plat::prefs_detail::WriteFileSynced(dir / "install.key", std::string(32, '\x5a'), error) ||
        !made->plain.Open(dir, &error) || !made->secure.Open(made->plain, dir / "install.key", &error))
      std::abort();
    made->secure.SetInt("Para", 1);
    // Only "Para" has been written to the new folder at this point, so the first plain key is its
    // entry.
    made->entry = made->plain.Keys().front();
    return made;
  }();
  return *s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Stores& s = Get();
  s.plain.SetString(s.entry, fuzz::Bytes(data, size));
  const bool has = s.secure.HasKey("Para");
  const std::string text = s.secure.GetString("Para", "def");
  const int number = s.secure.GetInt("Para", -7);
  const bool flag = s.secure.GetBool("Para", true);
  // With no readable entry, each getter has to hand back exactly the default it was given.
  if (!has && (text != "def" || number != -7 || !flag)) std::abort();
  // This key is never written, so it must stay absent.
  if (s.secure.HasKey("Kristal")) std::abort();
  return 0;
}

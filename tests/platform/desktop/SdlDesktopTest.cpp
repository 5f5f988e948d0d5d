#include "platform/desktop/SdlDesktop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/desktop/Desktop.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

/// The system's opener, as a script on a path of its own: one that fails as where no browser is found, one that
/// hands over and ends, and one that stays with the browser that it started.
TEST(SdlDesktop, TellsWhetherTheSystemsOpenerTookTheAddress) {
  const struct {
    const char* opener;
    bool isOpened;
  } cases[] = {
      {nullptr, false}, {"exit 3", false}, {"exit 4", false}, {"exit 0", true}, {"sleep 10", true},
  };
  const char* const path = std::getenv("PATH");
  const std::string kept = path ? path : "";
  for (const auto& [opener, isOpened] : cases) {
    SCOPED_TRACE(opener ? opener : "no opener");
    TempFolder folder;
    if (opener) {
      const std::string script = folder.Path() + "/xdg-open";
      std::ofstream(script) << "#!/bin/sh\n" << opener << "\n";
      chmod(script.c_str(), 0755);
    }
    setenv("PATH", (folder.Path() + ":/usr/bin:/bin").c_str(), 1);
    const std::shared_ptr<Desktop> desktop = MakeSdlDesktop();
    EXPECT_EQ(desktop->OpenLink("https://site.test/privacy-policy/").get(), isOpened);
  }
  setenv("PATH", kept.c_str(), 1);
}

}  // namespace
}  // namespace qv

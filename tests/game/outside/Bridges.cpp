/*
 * Checks what the game hands to Java, what it reports when there is no Java to ask, and how
 * package addresses are redirected. The scripted Java side records each call with class, method,
 * signature and arguments, and the tests compare them in order.
 */
#include "Classes/Ext/OpenUrl.h"
#include "Classes/Ext/SnsShare.h"
#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Endpoints.h"
#include "tests/game/common/ServiceTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using Bridges = ServiceTest;

TEST_F(Bridges, PassTheirTextsWithTheMatchingSignature) {
    onlyTable("infos/AppBonus.plist", {{"1", ValueMap{{"android_package_name", "com.example.a"}}}});
    java.installedApps = {"com.example.a"};
    EXPECT_TRUE(Common::isAppBonus(1));
    // Number 2 has no row in the table and Java is not asked about it: the list below has a single
    // isInstalled.
    EXPECT_FALSE(Common::isAppBonus(2));
    Ext::OpenUrl::show("");
    EXPECT_TRUE(Ext::SnsShare::showShareDialog("猫", Ext::ShareTarget::Screenshot));

    const auto call = [](const char* method, const char* signature, std::vector<std::string> arguments) {
        return FieldsAre(settings::kActivityClass, method, signature, arguments);
    };
    EXPECT_THAT(java.calls, ElementsAre(call("isInstalled", "(Ljava/lang/String;)Z", {"com.example.a"}),
                                        call("showOpenUrl", "(Ljava/lang/String;)V", {""}),
                                        call("showShareDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                                             {"猫", "screenshot"})));
}

TEST_F(Bridges, ReportAShareThatCouldNotBeStarted) {
    // A target made from the bare number 5 is refused while the bridge is still in place.
    EXPECT_FALSE(Ext::SnsShare::showShareDialog("text", Ext::ShareTarget{5}));
    setJavaBridge(nullptr);
    EXPECT_FALSE(Ext::SnsShare::showShareDialog("text", Ext::ShareTarget::Twitter));
    EXPECT_EQ(Varnix::getUniqueId(), "");
}

TEST(Endpoints, RedirectPackagesAndKnowAPlaceholder) {
    const std::string listed = "https://cdn.test/v2/cats1.zip";
    EXPECT_EQ(Endpoints{}.packageUrl(listed), listed);
    // The directory v2 is dropped: just the last part of the listed address goes behind the new
    // base.
    EXPECT_EQ(Endpoints{.packages = "http://127.0.0.1:9/p"}.packageUrl(listed),
              "http://127.0.0.1:9/p/cats1.zip");
    EXPECT_TRUE(Endpoints::isPlaceholder("https://ads.example.com:443/x"));
    // Ending in the same letters is not enough, and neither is the name in the path.
    EXPECT_FALSE(Endpoints::isPlaceholder("https://myexample.com/example.com"));
}

}  // namespace

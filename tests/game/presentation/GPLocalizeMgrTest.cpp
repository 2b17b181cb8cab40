/*
 * Feeds a small tab-separated table to the localisation manager and checks which column a system
 * language reads, how odd rows are treated, and which language code and font a locale leads to.
 * Each case creates its own World and sets systemLanguage before it asks the manager, which is
 * fetched without naming a world. The last test puts the text component on nodes before and after
 * the table is loaded, to show that the order decides which text is displayed.
 */
#include <gtest/gtest.h>

#include "engine/core/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/presentation/GPLocalizedText.h"

namespace {

// In the data \\n is a backslash followed by n, not a real line break. The last rows are the odd
// ones: a key without texts, texts without a key, a row with no English text, and a second row for
// start.
const char* kTable =
    "key\tChineseSimplified(简体)\tEnglish\n"
    "start\t开始\tStart\n"
    "level\t第{0}关\tLevel {0} of {1}\n"
    "two_lines\t第一行\\n第二行\tone\\ntwo\n"
    "x\n"
    "\tno key\tskipped\n"
    "short\t只有中文\n"
    "start\t重复\tagain\n";

TEST(GPLocalizeMgr, ChoosesTheColumnByEngineLanguage) {
    struct Case {
        const char* language;
        const char* start;
        const char* level;
    };
    // The Chinese level text has no {1}, so the second argument, 60, goes unused there, while
    // English turns the same arguments into "Level 7 of 60".
    const Case cases[] = {
        {"ChineseSimplified", "开始", "第7关"},
        {"English", "Start", "Level 7 of 60"},
        {"Thai", "开始", "第7关"},  // no column of its own: column 1
        {"ChineseTraditional", "开始", "第7关"},
    };
    for (const Case& c : cases) {
        eng::World w({.echoLog = false});
        w.Service<eng::SystemInfo>().systemLanguage = c.language;
        auto* m = ct::GPLocalizeMgr::Instance();
        m->OnInit(kTable);
        EXPECT_TRUE(m->GetIsReady());
        EXPECT_EQ(m->GetLocalizedValue("start"), c.start) << c.language;
        EXPECT_EQ(m->GetLocalizedValue("level", {"7", "60"}), c.level) << c.language;
        // An unknown key gives an empty string, not the key itself.
        EXPECT_EQ(m->GetLocalizedValue("missing"), "");
    }
}

TEST(GPLocalizeMgr, LineBreaksShortRowsAndRepeatedKeys) {
    eng::World w({.echoLog = false});
    w.Service<eng::SystemInfo>().systemLanguage = "English";
    auto* m = ct::GPLocalizeMgr::Instance();
    m->OnInit(kTable);
    EXPECT_EQ(m->GetLocalizedValue("two_lines"), "one\ntwo");
    EXPECT_EQ(m->GetLocalizedValue("short"), "");       // no English text: skipped
    EXPECT_EQ(m->GetLocalizedValue("start"), "Start");  // the first row of a repeated key stays
    EXPECT_TRUE(w.Logs().Contains("repeated key start"));
    EXPECT_EQ(m->localizedText.count(""), 0u);
}

TEST(GPLocalizeMgr, LanguageCodesAndFonts) {
    struct Case {
        const char* locale;
        const char* code;
        const char* font;
    };
    // The code and the font are chosen separately: Thai and Swedish both get the code en, yet one
    // takes the thai font and the other the general one.
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh", "wqy-microhei"}, {"zh_TW.UTF-8", "ch", "other"},
        {"en_GB.UTF-8", "en", "wqy-microhei"}, {"de_DE", "de", "other"},
        {"th_TH.UTF-8", "en", "thai"},         {"C", "en", "wqy-microhei"},
        {"sv_SE.UTF-8", "en", "other"},
    };
    for (const Case& c : cases) {
        eng::World w({.echoLog = false});
        w.Service<eng::SystemInfo>().systemLanguage = eng::SystemInfo::LanguageFromLocale(c.locale);
        // OnInit is not called here, so neither answer may depend on a loaded table.
        EXPECT_EQ(ct::GPLocalizeMgr::GetNowLangue(), c.code) << c.locale;
        EXPECT_EQ(ct::GPLocalizeMgr::Instance()->CurFont(), c.font) << c.locale;
    }
}

TEST(GPLocalizedText, TakesItsTextOnceTheTableIsReadyElseKeepsTheSceneText) {
    eng::World w({.echoLog = false});
    w.Service<eng::SystemInfo>().systemLanguage = "English";
    auto make = [&](const char* name) {
        eng::Node* n = w.CreateNode(name);
        n->AddComponent<eng::Text>()->SetText("scene text");
        n->AddComponent<ct::GPLocalizedText>()->key = "start";
        return n->GetComponent<eng::Text>();
    };
    eng::Text* early = make("early");
    w.Step();  // starts before the table is loaded
    ct::GPLocalizeMgr::Instance()->OnInit(kTable);
    eng::Text* late = make("late");
    w.Step();
    // The component looks for its text once, when it starts. It does not try again after the table
    // arrives, so a node started too early keeps the scene text.
    EXPECT_EQ(early->text, "scene text");
    EXPECT_EQ(late->text, "Start");
    EXPECT_EQ(late->font, "wqy-microhei");
}

}  // namespace

/*
 * Checks how sprite definitions in JSON become sprites: emoji, gradients, rounded panels and
 * circles, their sizes, borders and pivots, and the errors for definitions that cannot be used.
 * Most tests write small definition files into a resource folder of their own, start a headless
 * app on it and look sprites up by name, while one walks through the sprites that ship with the
 * game. Two more follow sprites over time: remade in place when the picture scale changes, and
 * made ahead in frames after a template naming them is queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteLibrary.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

// Turns a map from resource path to file text into options for a headless app that reads those
// files as its resources, so each test sees just the definitions it wrote.
engine::AppOptions OptionsWith(const std::map<std::string, std::string>& files) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources(files);
    return options;
}

TEST(SpriteLibraryTest, EveryShippedSpriteBuilds) {
    engine::App app(testing_support::HeadlessOptions());
    engine::Resources& resources = app.GetResources();
    const std::vector<std::string> names = resources.Sprites().Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // Caught per sprite, so one that fails is reported and the loop still goes on to build the
        // rest.
        try {
            const engine::Sprite& sprite = resources.GetSprite(name);
            EXPECT_GT(sprite.Region().width, 0) << name;
            EXPECT_GT(sprite.Region().height, 0) << name;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(SpriteLibraryTest, BuildsEachKindAtItsAskedSize) {
    const char* sprites = R"({"sprites": {
        "Chick": {"emoji": "🐥", "size": 64},
        "Sky": {"shape": "gradient", "top": "#000000", "bottom": "#FFFFFF", "width": 8, "height": 100},
        "Panel": {"shape": "roundedPanel", "color": "#FF0000", "radius": 10, "width": 60, "height": 30},
        "Dot": {"shape": "circle", "color": "#00FF00", "diameter": 20, "pivot": [0.5, 0], "pixelsPerUnit": 50}
    }})";
    engine::App app(OptionsWith({{"Sprites/Test.json", sprites}}));
    engine::Resources& resources = app.GetResources();
    const engine::Sprite& chick = resources.GetSprite("Chick");
    // The longer side is compared, since a glyph's picture need not be square: the asked size
    // limits the larger of width and height.
    EXPECT_EQ(std::max(chick.Region().width, chick.Region().height), 64);
    EXPECT_TRUE(chick.IsSolidAt(chick.Region().width / 2, chick.Region().height / 2))
        << "opaque in the middle";
    EXPECT_FALSE(chick.IsSolidAt(0, 0)) << "transparent corner";
    EXPECT_GE(chick.PhysicsShape().size(), 6u);

    const engine::Sprite& panel = resources.GetSprite("Panel");
    // The border is the radius of 10 plus one pixel of edge.
    EXPECT_EQ(panel.GetBorder().left, 11) << "a rounded panel is sliced at its corners";
    EXPECT_FALSE(panel.IsSolidAt(0, 0)) << "rounded corner";
    EXPECT_TRUE(panel.IsSolidAt(30, 15));

    const engine::Sprite& dot = resources.GetSprite("Dot");
    EXPECT_FLOAT_EQ(dot.Size().x, 0.4f) << "20 pixels at 50 per unit";
    // A pivot of [0.5, 0] puts the origin on the lower edge, so the local bounds start at y = 0
    // instead of reaching below it.
    EXPECT_FLOAT_EQ(dot.LocalBounds().y, 0.0f) << "pivot at the bottom";
    EXPECT_EQ(resources.GetSprite("Sky").Region().height, 100);
}

// Sprites are measured at the natural scale, the scale is doubled, and the same names are looked
// up again. Pixel regions should double while the size in the scene and in layout stays as it was,
// so a sharper picture never moves or resizes what is drawn.
TEST(SpriteLibraryTest, AtTwiceThePictureScaleEmojiAndShapesHaveTwiceThePixelsAndKeepTheirSize) {
    const char* sprites = R"({"sprites": {
        "Chick": {"emoji": "🐥", "size": 48},
        "BigChick": {"emoji": "🐥"},
        "Sky": {"shape": "gradient", "top": "#000000", "bottom": "#FFFFFF", "width": 8, "height": 100},
        "Panel": {"shape": "roundedPanel", "color": "#FF0000", "radius": 10, "width": 60, "height": 30},
        "Dot": {"shape": "circle", "color": "#00FF00", "diameter": 20, "pixelsPerUnit": 50}
    }})";
    engine::App app(OptionsWith({{"Sprites/Test.json", sprites}}));
    engine::SpriteLibrary& library = app.GetResources().Sprites();
    // Region and size are held by value because the sprite is remade in place: read through the
    // pointer after the change, they would give the new numbers. The pointer itself is kept to
    // show that references handed out earlier still lead to the same sprite.
    struct Made {
        const engine::Sprite* sprite;
        engine::Sprite::PixelRect region;
        engine::Vector2 size;
    };
    std::vector<Made> before;
    for (const char* name : {"Chick", "Sky", "Panel", "Dot"}) {
        const engine::Sprite& sprite = library.Get(name);
        before.push_back({&sprite, sprite.Region(), sprite.Size()});
    }
    const int panelBorder = library.Get("Panel").GetBorder().left;
    // This emoji gives no size, so its region shows what the font itself provides. Taken before
    // the scale changes, for the comparison at the end.
    const engine::Sprite::PixelRect natural = library.Get("BigChick").Region();
    const engine::Vector2 naturalSize = library.Get("BigChick").Size();
    EXPECT_EQ(library.Get("Sky").Region().width, 1) << "a gradient is kept as a strip";
    EXPECT_FLOAT_EQ(library.Get("Sky").AuthoredSize().x, 8.0f) << "drawn at its asked width";

    library.SetPictureScale(2.0f);
    for (const Made& made : before) {
        const engine::Sprite& sprite = library.Get(made.sprite->Name());
        EXPECT_EQ(&sprite, made.sprite) << sprite.Name() << " is the same sprite, made again";
        EXPECT_NEAR(sprite.Size().x, made.size.x, 0.01f) << sprite.Name();
        EXPECT_NEAR(sprite.Size().y, made.size.y, 0.01f) << sprite.Name();
        // The gradient's width is left out because it is kept as a strip one pixel wide, with
        // nothing across it to refine. Its height is still checked below and goes from 100 to
        // about 200.
        if (sprite.Name() != "Sky") {
            EXPECT_NEAR(sprite.Region().width, 2 * made.region.width, 1) << sprite.Name();
        }
        // One pixel of tolerance leaves room for rounding when a picture is made at the larger
        // scale.
        EXPECT_NEAR(sprite.Region().height, 2 * made.region.height, 1) << sprite.Name();
    }
    // Only the radius doubles, not the edge pixel: the border goes from 10 + 1 = 11 to 20 + 1 =
    // 21, which is 2 * 11 - 1.
    EXPECT_EQ(library.Get("Panel").GetBorder().left, 2 * panelBorder - 1)
        << "the corners of twice the radius, plus the one pixel of edge";
    EXPECT_FLOAT_EQ(library.Get("Panel").AuthoredSize().x, 60.0f) << "laid out as before";
    EXPECT_TRUE(library.Get("Dot").GetTexture().IsRoundSymmetric());
    EXPECT_EQ(library.Get("BigChick").Region().width, natural.width)
        << "an emoji at the font's own size gains no detail from more pixels";
    EXPECT_FLOAT_EQ(library.Get("BigChick").Size().x, naturalSize.x);
}

TEST(SpriteLibraryTest, BrokenDefinitionsNameTheFileTheSpriteAndTheFault) {
    struct Case {
        const char* name;
        const char* sprites;
        const char* expected;
    };
    const Case cases[] = {
        {"no kind", R"({"sprites": {"X": {"size": 3}}})",
         "Sprites/Test.json: /sprites/X: needs \"emoji\", \"file\" or \"shape\""},
        {"bad colour", R"({"sprites": {"X": {"shape": "circle", "diameter": 4, "color": "red"}}})",
         "/sprites/X: \"color\": Not a colour"},
        {"unknown key",
         R"({"sprites": {"X": {"shape": "circle", "diameter": 4, "color": "#FFFFFF", "radius": 2}}})",
         "unknown key \"radius\""},
        {"unknown shape", R"({"sprites": {"X": {"shape": "star", "width": 4}}})",
         "unknown shape \"star\""},
        {"missing size",
         R"({"sprites": {"X": {"shape": "gradient", "top": "#000000", "bottom": "#FFFFFF", "width": 4}}})",
         "needs \"height\""},
        {"no glyph", R"({"sprites": {"X": {"emoji": "a\u0378"}}})",
         "the emoji font has no glyph U+0061"},
        {"missing file", R"({"sprites": {"X": {"file": "Sprites/none.png"}}})", "cannot read"},
        {"unsafe file", R"({"sprites": {"X": {"file": "../none.png"}}})", "is not allowed"},
    };
    for (const Case& c : cases) {
        // A new app for each case, so that definitions read for one case cannot influence the
        // next.
        engine::App app(OptionsWith({{"Sprites/Test.json", c.sprites}}));
        try {
            app.GetResources().GetSprite("X");
            ADD_FAILURE() << c.name << ": built";
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // Each of these files is valid by itself; the fault lies in the pair. The message has to name
    // both, since either could be the one to change.
    engine::App app(
        OptionsWith({{"Sprites/A.json", R"({"sprites": {"Same": {"emoji": "🥚"}}})"},
                     {"Sprites/B.json", R"({"sprites": {"Same": {"emoji": "🥚"}}})"}}));
    try {
        app.GetResources().GetSprite("Same");
        ADD_FAILURE() << "a name defined twice";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("\"Same\" is defined in both Sprites/A.json and Sprites/B.json"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(app.GetResources().GetSprite("Nothing"), engine::ResourceError);

    // A file cut short is named as such at every look-up, never as a clash of a file with
    // itself from a half-made index.
    engine::App cut(OptionsWith({{"Sprites/Ads.json", R"({"sprites": {"Egg": {"emoji": "🥚"}}})"},
                                 {"Sprites/Buttons.json", R"({"sprites": {"Ok": {"emo)"}}));
    for (int lookUp = 0; lookUp < 2; ++lookUp) {
        try {
            cut.GetResources().GetSprite("Egg");
            ADD_FAILURE() << "built from a broken folder";
        } catch (const engine::ResourceError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Buttons.json is not JSON"), std::string::npos) << message;
            EXPECT_EQ(message.find("defined in both"), std::string::npos) << message;
        }
    }
}

}  // namespace

namespace {

// Queueing a template collects the sprites its Image components name, at whatever depth they sit,
// and the app's frames then make them. The queue length is read after each step to show what was
// accepted and what has been made.
TEST(SpriteLibraryTest, SpritesATemplateNamesAreMadeAheadAFewEachFrame) {
    const char* sprites = R"({"sprites": {
        "Panel": {"shape": "roundedPanel", "color": "#FF0000", "radius": 10, "width": 60, "height": 30},
        "Dot": {"shape": "circle", "color": "#00FF00", "diameter": 20},
        "Unused": {"shape": "circle", "color": "#0000FF", "diameter": 20}
    }})";
    // Four Images name Panel, Dot, Dot and NotASprite. With the repeat merged and the unknown name
    // dropped, two sprites remain to be queued.
    const char* window = R"({"root": {"name": "Window", "children": [
        {"name": "Back", "components": [{"type": "Image", "sprite": "Panel"}]},
        {"name": "Dots", "children": [
            {"components": [{"type": "Image", "sprite": "Dot"}]},
            {"components": [{"type": "Image", "sprite": "Dot"}]},
            {"components": [{"type": "Image", "sprite": "NotASprite"}]}]}]}})";
    engine::App app(OptionsWith({{"Sprites/Test.json", sprites},
                                 {"GUI/Window.json", window},
                                 {"GUI/Broken.json", "{\"root\": {"}}));
    engine::SpriteLibrary& library = app.GetResources().Sprites();
    app.GetResources().QueueSpritesNamedIn("GUI/Window");
    EXPECT_EQ(library.WarmUpQueued(), 2u) << "each named sprite once; an unknown name left out";
    // Sprites are made while frames run, so the queue empties only after the app has stepped; two
    // frames are enough for these two small shapes.
    app.StepFrames(2);
    EXPECT_EQ(library.WarmUpQueued(), 0u) << "made in the frames";
    app.GetResources().QueueSpritesNamedIn("GUI/Window");
    EXPECT_EQ(library.WarmUpQueued(), 0u) << "made already, so not asked again";
    EXPECT_NO_THROW(app.GetResources().QueueSpritesNamedIn("GUI/Broken"))
        << "a template that cannot be read is no reason to stop the game";
    EXPECT_EQ(library.WarmUpQueued(), 0u);
    // No template here names this sprite, so it has not been made yet. Its entering the queue
    // shows that the zero counts above come from sprites already made or a template that could not
    // be read, not from a queue that has stopped accepting names.
    library.QueueWarmUp("Unused");
    EXPECT_EQ(library.WarmUpQueued(), 1u) << "one not made yet is asked";
}

}  // namespace

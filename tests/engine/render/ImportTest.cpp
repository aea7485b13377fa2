/*
 * Hands importers short texts from memory and checks the assets that come back. Each import is
 * named "Sample", and it is by this name that the material finds the shader imported before it.
 */
#include "engine/assets/Importers.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ImportTest : public WorldTest {
 protected:
  template <class T>
  T& Import(std::string_view kind, std::string_view bytes) {
    // The cast to a reference throws if the importer made another type than the test asked for.
    return dynamic_cast<T&>((*FindImporter(kind))({.name = "Sample", .file = "Sample", .bytes = bytes}));
  }
};

TEST_F(ImportTest, VectorArtTellsItsBorderPivotAndDensity) {
  auto& sprite = Import<Sprite>("svg", R"(<svg width="40px" height="20" data-border="1 2 3 4"
                                              data-pivot="0.25 0" data-pixels-per-unit="10"/>)");
  // The second and fourth numbers change places on the way into the vector.
  EXPECT_EQ(sprite.Border(), Vector4(1, 4, 3, 2));
  // 40 by 20 pixels at 10 per unit are 4 by 2 units, and a pivot a quarter across puts the left
  // edge at -1.
  EXPECT_EQ(sprite.LocalRect(), Rect(-1, 0, 4, 2));
  EXPECT_EQ(AssetAs(sprite, TypeOf<Texture>()), sprite.GetTexture());

  // One number serves for all four sides. Two borders of 4 fit into 9 pixels, two of 5 do not.
  EXPECT_EQ(Import<Sprite>("svg", R"(<svg viewBox="0 0 9 9" data-border="4"/>)").Border(),
            Vector4(4, 4, 4, 4));
  EXPECT_THROW(Import<Sprite>("svg", R"(<svg viewBox="0 0 9 9" data-border="5"/>)"), ArgumentError);
  EXPECT_THROW(Import<Sprite>("svg", R"(<svg viewBox="0 0 9 9" data-border="1 2"/>)"), FormatError);
}

TEST_F(ImportTest, AMaterialStartsFromItsShadersDefaults) {
  Import<Shader>("shader.json",
                 R"({ "blend": "Additive", "defaults": { "floats": { "glow": 2, "speed": 3 } } })");
  auto& material = Import<Material>("material.json", R"({ "shader": "Sample",
    "properties": { "floats": { "speed": 5 }, "colors": { "color": "#ff0000" } } })");
  EXPECT_EQ(material.GetShader()->blend, BlendMode::Additive);
  // Left out by the material, so the shader's default shows through, while its own speed of 5
  // replaces 3.
  EXPECT_EQ(material.GetFloat("glow"), 2);
  EXPECT_EQ(material.GetFloat("speed"), 5);
  EXPECT_EQ(material.GetColor(), Color::Red());
  EXPECT_TRUE(material.HasProperty(ShaderProperty::kMainTexture));
  EXPECT_FALSE(material.HasProperty("depth"));

  EXPECT_FALSE(Shader::Find("Unknown"));
  EXPECT_THROW(Import<Material>("material.json", R"({ "shader": "Unknown" })"), JsonError);
}

}  // namespace
}  // namespace engine

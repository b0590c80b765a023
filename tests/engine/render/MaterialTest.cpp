/*
 * Checks that a copied material keeps its own property values while sharing the shader, and how
 * properties that were never set are read.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"

namespace {

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using engine::Material;
using engine::Shader;
using engine::Texture;

TEST(Material, CopyIsAnIndependentInstanceWithTheSameShader) {
    auto shader = std::make_shared<Shader>("Standard");
    Material original(shader, "Cardboard");
    original.SetColor(Color::kRed);
    original.SetFloat("_Glossiness", 0.25f);
    original.SetMainTexture(std::make_shared<Texture>("cardboard", 256, 128));

    Material copy = original;
    // Changes made after copying must not reach the original, so its colour and float are read
    // back below.
    copy.SetColor(Color::kBlue);
    copy.SetFloat("_Glossiness", 0.9f);

    EXPECT_EQ(original.color(), Color::kRed);
    EXPECT_EQ(original.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(copy.GetColor("_Color"), Color::kBlue);
    EXPECT_EQ(copy.shader, shader);
    EXPECT_EQ(copy.mainTexture()->width, 256);
}

TEST(Material, UnknownPropertiesWarnAndReadNeutral) {
    LogCapture log;
    // A material without a shader still stores and reads properties.
    Material material(nullptr, "Tape");
    material.SetTexture("_Detail", nullptr);
    EXPECT_TRUE(material.HasProperty("_Detail")) << "a null texture is still a property";
    EXPECT_FALSE(material.HasProperty("_Color"));
    EXPECT_EQ(log.Lines().size(), 0u);

    EXPECT_EQ(material.color(), Color::kWhite);
    EXPECT_EQ(material.GetFloat("_Cutoff"), 0.0f);
    EXPECT_EQ(material.mainTexture(), nullptr);
    // One warning for each of the three reads above; HasProperty asks without logging, as the
    // empty log before them shows.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Material 'Tape' has no"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'_Cutoff'"));
}

}  // namespace

/*
 * Widens the gaps between letters by shifting the quads of a finished text mesh, counting letters
 * through the whole text and columns afresh on each line.
 */
#include "ui/framework/parts/LineLetterSpacing.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr int kVerticesPerLetter = 4;

void ShiftLetter(VertexHelper& mesh, int letter, float offset) {
  const int first = letter * kVerticesPerLetter;
  // The last line is counted with a line feed that it lacks, so the final letter can lie past the
  // end of the mesh.
  for (int index = first; index < first + kVerticesPerLetter && index < mesh.CurrentVertCount(); ++index) {
    UIVertex vertex = mesh.GetUIVertex(index);
    vertex.position.x += offset;
    mesh.SetUIVertex(vertex, index);
  }
}

}  // namespace

void LineLetterSpacing::Describe(TypeBuilder<LineLetterSpacing>& type) {
  type.Base<BaseMeshEffect>().Field("spacing", &LineLetterSpacing::spacing);
}

void LineLetterSpacing::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive() || mesh.CurrentVertCount() == 0) return;
  const Ref<Text> text = GetComponent<Text>();
  if (!text) return Log::Error("{} has letter spacing, but no Text", Name());

  int letter = 0;
  for (const std::string& line : Split(text->GetText(), '\n')) {
    // The line feed has a quad too.
    const int quads = CharacterCount(line) + 1;
    // With a spacing of 2, "ab\ncd" moves a by 0, b by 2 and the line feed by 4, then c by 0 and d
    // by 2.
    for (int column = 0; column < quads; ++column)
      ShiftLetter(mesh, letter++, static_cast<float>(column) * spacing);
  }
}

}  // namespace game

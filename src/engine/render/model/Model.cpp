/*
 * Folds a model's tree of parts into one mesh, from the leaves up.
 */
#include "engine/render/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 Model::LocalMatrix() const {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Mesh Model::Flatten() const {
    Mesh whole = *mesh;
    // The copy would otherwise share buffers made for the unflattened triangles.
    whole.buffers.reset();
    for (const Model& part : parts)
        whole.Append(part.Flatten(), part.LocalMatrix());
    whole.UpdateBounds();
    return whole;
}

} // namespace Engine

#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// A `UIBlur` that covers its parent.
Builder BlurBackdrop();

/// A `MessageYesOrNo` for the popup manager to open.
Builder QuestionWindow();

/// A `MessageLanguageSelect`.
Builder LanguageWindow();

}  // namespace driftshot

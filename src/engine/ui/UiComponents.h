#pragma once

namespace engine {

class ComponentRegistry;

// Registers the UI toolkit's components under their template names: "RectTransform",
// "Canvas", "CanvasScaler", "CanvasGroup", "SafeArea", "RectMask", "Image", "Text", "Button",
// "Toggle", "ToggleGroup", "Slider", "ScrollRect", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter", "LayoutElement".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine

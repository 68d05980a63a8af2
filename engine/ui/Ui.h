#pragma once
// The user-interface module in one include.
//
// Layout
//   RectTransform        anchors, pivot, anchoredPosition, sizeDelta, rect, world corners,
//                        screenPoint (its centre on the screen, where a touch lands)
//   Canvas               render mode, sorting order; a root screen canvas covers the screen
//   CanvasScaler         scale factor from a reference resolution and the width-or-height match
//   CanvasGroup          alpha, interactable, blocksRaycasts for everything below
//   LayoutGroup, ContentSizeFitter   settings only
// Drawn
//   CanvasRenderer       draws the canvases into the screen image (order in Canvas.h)
//   CanvasPainter        the quads an element draws: texture, glyph or colour, alpha, clip
//   Graphic              colour, raycastTarget, material override: the base of the three below
//   Image                sprite, simple / sliced / tiled / filled, preserve aspect, native size
//   RawImage             texture, uv rectangle, native size
//   Text                 text, font, font size, alignment; wrapped, overflowing below
//   Font, FontLibrary    a font file; faces and glyph bitmaps cached per font and size
//   Shadow, Outline      effect colour, distance
// Controls
//   Button               interactable, onClick
//   Toggle               isOn, onValueChanged
//   Dropdown             options, value, onValueChanged
//   InputField           text, onValueChanged, onEndEdit
//   Scrollbar            value, onValueChanged
//   ScrollRect           content, normalizedPosition, velocity, virtual drag handlers
// Pointer
//   EventSystem          routes the pointer at Phase::CanvasPointerEvents (hit order, events)
//   PointerHandlers      interfaces a component implements to receive pointer events
//   EventTrigger         pointer events to lists of calls, entries addable at run time
// Immediate mode
//   Gui                  Gui::label, Gui::button from Component::onGUI; a record of what was drawn
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

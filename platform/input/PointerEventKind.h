/*
 * Names the stages of a press, drag or click, with text for each.
 */
#pragma once

namespace platform {

enum class PointerEventKind { Down, BeginDrag, Drag, EndDrag, Up, Click };

const char* PointerEventName(PointerEventKind kind);

}  // namespace platform

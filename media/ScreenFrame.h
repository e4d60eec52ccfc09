#pragma once

// Still frames kept: while on, a frame (BeginScreenFrame .. EndScreenFrame) whose draws onto the back
// surface repeat those of the frame before, picture for picture and position for position, with no
// picture changed meanwhile, is not composed again; the display is told that its back surface still
// holds the picture it showed. A frame that differs in some draws is composed again only where they
// were and are, and the display is told those areas; every pixel ends exactly as composing the whole
// frame would have left it. Draws outside a frame are done at once. Off by default: tests read the
// back surface draw by draw.
void SetStillFramesKept(bool kept);
void BeginScreenFrame();
void EndScreenFrame();
// Frames composed since still frames were last switched on or off.
unsigned ScreenFramesComposed();
// Of those, the frames composed only where they changed.
unsigned ScreenFramesComposedInPart();

class ZandorSurface;
// Code that writes a picture's pixels or mask itself, through Pixels() or AlphaMask(), says so first;
// every other change of a picture is known to it already.
void NoteSurfaceChanged(const ZandorSurface* surface);

// Routines of the objects and puzzles that the engine calls, while they are still to come. None is
// left here: every one has its window now; the handlers of enigmas 3 and 4, declared with their
// window (objects/ngma.h), wait in later.cpp.
#pragma once

#pragma once
// An opaque place in one of the framework's lists (views of a document,
// documents of a template, templates of the application); nullptr after the last.

struct __POSITION;
using POSITION = __POSITION*;

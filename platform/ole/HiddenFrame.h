#pragma once
// The window of a document that serves a container and that the user has
// not been shown: laid out at its real size (pictures wrap as a shown
// window's would) and kept out of sight and out of the MDI area's
// activation until the document is shown.

class CFrameWnd;

// bHidden: keep the frame hidden from now on; FALSE lets it show again.
void AfxKeepFrameHidden(CFrameWnd* pFrame, bool bHidden);

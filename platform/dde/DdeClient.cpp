#include "platform/dde/DdeClient.h"

#include "platform/dde/DdeEndpoint.h"
#include "platform/dde/DdeRequest.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace {

bool ConnectBefore(QLocalSocket& socket, const QString& strPath, const QDeadlineTimer& deadline) {
    for (;;) {
        socket.connectToServer(strPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            return true;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

bool SendAndAwaitAnswer(QLocalSocket& socket, const std::string& strRequest,
                        const QDeadlineTimer& deadline, char* pchAnswer) {
    socket.write(strRequest.data(), static_cast<qint64>(strRequest.size()));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    return socket.read(pchAnswer, 1) == 1;
}

} // namespace

BOOL AfxDdeExecute(LPCSTR lpszApplication, LPCSTR lpszTopic, LPCSTR lpszCommand, int nTimeout,
                   CString* pError) {
    CString strError;
    DdeEndpoint endpoint;
    if (!AfxDdeFindEndpoint(lpszApplication, lpszTopic, &endpoint, &strError)) {
        if (pError)
            *pError = strError;
        return FALSE;
    }
    QDeadlineTimer deadline(nTimeout);
    QLocalSocket socket;
    QString strPath = QString::fromLocal8Bit(endpoint.strSocket.c_str());
    char chAnswer = 0;
    if (!ConnectBefore(socket, strPath, deadline))
        strError = "no running copy answers";
    else if (!SendAndAwaitAnswer(socket, DdeRequest{lpszTopic, lpszCommand}.Encode(), deadline,
                                 &chAnswer))
        strError = CString(socket.errorString().toStdString());
    else if (chAnswer != DdeRequest::kAck)
        strError = "the request was refused";
    socket.disconnectFromServer();
    if (strError.IsEmpty())
        return TRUE;
    if (pError)
        *pError = strError;
    return FALSE;
}

#pragma once
// One pending permission request of a page, as handed to whoever asks the
// user. Copies share the request: the first answer settles it, later ones do
// nothing. Allow and Block are remembered for the origin; NotNow refuses
// this time only.

#include "webview/tpermissionstore.h"

#include <QUrl>

#include <functional>
#include <memory>

class TWVPermissionRequest {
public:
    enum class Answer { Allow, Block, NotNow };
    // Tells the engine: grant or refuse; `remembered` false means the
    // engine must not keep a refusal either.
    using Apply = std::function<void(bool grant, bool remembered)>;

    TWVPermissionRequest() = default;
    TWVPermissionRequest(const QUrl &origin, TPermissionKind kind, TPermissionStore *store,
                         Apply apply);

    QUrl Origin() const;
    TPermissionKind Kind() const;
    bool Settled() const;
    void Settle(Answer answer) const;
    // Two requests with the same key are answered by one question.
    QString Key() const;

private:
    struct State;
    std::shared_ptr<State> d;
};

// Forms and a frame for the tests of the base forms.
#pragma once

#include "components/edit/TQXBitBtn.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXLabeledEdit.h"
#include "components/edit/TQXMemo.h"
#include "components/edit/TQXPanel.h"
#include "forms/base/TTemplateFrm.h"
#include "platform/ui/model/Application.h"

namespace qx {

// Its button has the same name as the one of TSampleFrm, so tests can tell whether a frame gets
// its own texts.
class TSampleFrame : public TFrame {
    Q_OBJECT

public:
    using TFrame::TFrame;

    TQXBitBtn* const OkBtn = Add<TQXBitBtn>("OkBtn", this, {}, "designed");
};

class TSampleFrm : public TTemplateFrm {
    Q_OBJECT

public:
    // The design callback stands for further lines of the constructor.
    explicit TSampleFrm(TComponent* owner, const std::function<void(TSampleFrm&)>& design = {}) : TTemplateFrm(owner)
    {
        // By now the controls below exist, so the callback may change them or add others. It is
        // empty when SampleForm() gets no argument, and calling an empty std::function directly
        // would throw.
        Fire(design, *this);
    }

    // Must stay ahead of the three fields that take it as their parent, since members are
    // initialised in the order of their declaration.
    TQXPanel* const Panel = Add<TQXPanel>("Panel", this, {0, 0, 440, 200});
    TQXLabeledEdit* const NameEd = Add<TQXLabeledEdit>("NameEd", Panel, {100, 10, 120, 0}, u"户名::");
    TQXMemo* const NoteMemo = Add<TQXMemo>("NoteMemo", Panel, {100, 40, 120, 40});
    TQXLabeledComboBox* const KindBox = Add<TQXLabeledComboBox>("KindBox", Panel, {100, 90, 120, 0});
    TQXBitBtn* const OkBtn = Add<TQXBitBtn>("OkBtn", this, {10, 210, 0, 0}, u"确定");

    // Records for tests: how often InitForm() ran, and the task ids in the order in which they
    // ended.
    int Initialisations = 0;
    std::vector<int> EndedTasks;

protected:
    void InitForm() override { ++Initialisations; }
    void OnThreadEnd(int taskId) override { EndedTasks.push_back(taskId); }
};

inline std::unique_ptr<TSampleFrm> SampleForm(const std::function<void(TSampleFrm&)>& design = {})
{
    return CreateForm<TSampleFrm>(&Application(), design);
}

} // namespace qx

/*
 * Simulates the host's automation object for tests. A minimal IDispatch answers four DISPIDs, logs
 * each call and can be told to refuse chosen DISPIDs. FakeHost holds one reference to it,
 * registers a ProgID for a made-up CLSID and enters the object in the running object table, so a
 * client looking up that ProgID reaches it. Tests set answers and failures, run the code under
 * test, then read back commands, calls and field indexes. m_lock guards the logs and failures
 * between the calling thread and the test thread.
 */
#include "fake_host.h"
#include "framework/wide_text.h"

#include <mutex>

// {6B1D2F0A-5C3E-4A7B-9D21-3F4E8A7C0B15}, made up for the simulator.
const CLSID kFakeHostClsid = {
    0x6b1d2f0a, 0x5c3e, 0x4a7b, {0x9d, 0x21, 0x3f, 0x4e, 0x8a, 0x7c, 0x0b, 0x15}};
// RegisterHostProgId writes the CLSID under this ProgID.
const wchar_t kHostProgId[] = L"Zolt2.Application";

namespace {

std::string Narrow(const wchar_t* text, UINT length) {
    // The length comes from SysStringLen, not from a terminator, and the text is converted to the
    // ANSI code page.
    return CodePageFromWide(std::wstring(text, length), CP_ACP);
}

bool IsPropertyGet(WORD flags) {
    return (flags & DISPATCH_PROPERTYGET) != 0;
}

bool IsMethod(WORD flags) {
    return (flags & DISPATCH_METHOD) != 0;
}

}  // namespace

// The COM object itself. Its calls run on the thread that registered it.
class HostAutomation final : public IDispatch {
public:
    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // Only IUnknown and IDispatch are offered, both through the same pointer with one
        // reference added.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    // The object starts with one reference, owned by FakeHost. The last Release deletes it, which
    // is why the destructor is private.
    ULONG STDMETHODCALLTYPE Release() override {
        LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: no type information; callers go by DISPID.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT*) override {
        std::lock_guard<std::mutex> hold(m_lock);
        auto failure = m_failures.find(dispid);
        // A stored S_OK counts as no failure, so FailDispid(dispid, S_OK) lifts a refusal.
        if (failure != m_failures.end() && failure->second != S_OK) {
            // A refused call is not carried out, so SendCommand records nothing.
            m_calls.push_back({dispid, flags, true});
            return Refuse(failure->second, exception);
        }
        HRESULT outcome = Answer(dispid, flags, params, result);
        // A call that ran is logged as accepted only if its answer succeeded, so a wrong call
        // kind, argument count or type counts in RefusedCalls.
        m_calls.push_back({dispid, flags, SUCCEEDED(outcome)});
        return outcome;
    }

    // The frequency, mode name and entry-line values the object returns; tests set them through
    // FakeHost::Answers.
    HostAnswers answers;
    mutable std::mutex m_lock;
    std::vector<std::string> m_commands;
    std::vector<HostCall> m_calls;
    std::vector<int> m_fieldIndexes;
    // Maps a DISPID to the error returned instead of carrying out the call.
    std::map<DISPID, HRESULT> m_failures;

private:
    ~HostAutomation() = default;

    // Only DISP_E_EXCEPTION fills in the EXCEPINFO, with E_FAIL and a newly allocated description
    // that the caller must free. Other errors are returned bare.
    static HRESULT Refuse(HRESULT error, EXCEPINFO* exception) {
        if (error == DISP_E_EXCEPTION && exception != nullptr) {
            *exception = EXCEPINFO();
            exception->scode = E_FAIL;
            exception->bstrDescription = SysAllocString(L"the host refused the call");
        }
        return error;
    }

    // Both methods need DISPATCH_METHOD and exactly one argument. Both properties need
    // DISPATCH_PROPERTYGET and no arguments. A wrong kind, or any other DISPID, gives
    // DISP_E_MEMBERNOTFOUND.
    HRESULT Answer(DISPID dispid, WORD flags, DISPPARAMS* params, VARIANT* result) {
        // A null params counts as zero arguments.
        UINT argumentCount = params != nullptr ? params->cArgs : 0;
        switch (dispid) {
            case host_dispid::kSendCommand:
                if (!IsMethod(flags)) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                if (argumentCount != 1) {
                    return DISP_E_BADPARAMCOUNT;
                }
                return RecordCommand(params->rgvarg[0]);
            case host_dispid::kFieldText:
                if (!IsMethod(flags)) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                if (argumentCount != 1) {
                    return DISP_E_BADPARAMCOUNT;
                }
                return AnswerFieldText(params->rgvarg[0], result);
            case host_dispid::kFrequency:
                if (!IsPropertyGet(flags) || argumentCount != 0) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                // A null result is allowed, and the call still succeeds.
                if (result != nullptr) {
                    VariantInit(result);
                    result->vt = VT_R8;
                    result->dblVal = answers.frequencyHz;
                }
                return S_OK;
            case host_dispid::kModeName:
                if (!IsPropertyGet(flags) || argumentCount != 0) {
                    return DISP_E_MEMBERNOTFOUND;
                }
                if (result != nullptr) {
                    VariantInit(result);
                    result->vt = VT_BSTR;
                    result->bstrVal = SysAllocString(answers.modeName.c_str());
                }
                return S_OK;
            default:
                return DISP_E_MEMBERNOTFOUND;
        }
    }

    // Any argument that converts to a BSTR is accepted, a number included, and is stored as narrow
    // text.
    HRESULT RecordCommand(VARIANT& argument) {
        VARIANT text;
        VariantInit(&text);
        if (FAILED(VariantChangeType(&text, &argument, 0, VT_BSTR))) {
            return DISP_E_TYPEMISMATCH;
        }
        m_commands.push_back(Narrow(text.bstrVal, SysStringLen(text.bstrVal)));
        VariantClear(&text);
        return S_OK;
    }

    // The index is converted to a 32-bit integer and logged even when there is no result. Only
    // index 5 returns the entry-line call; other indices return an empty BSTR. With entryLineEmpty
    // set, index 5 returns VT_EMPTY instead.
    HRESULT AnswerFieldText(VARIANT& argument, VARIANT* result) {
        VARIANT index;
        VariantInit(&index);
        if (FAILED(VariantChangeType(&index, &argument, 0, VT_I4))) {
            return DISP_E_TYPEMISMATCH;
        }
        m_fieldIndexes.push_back(index.lVal);
        if (result == nullptr) {
            return S_OK;
        }
        VariantInit(result);
        if (index.lVal == 5 && answers.entryLineEmpty) {
            return S_OK;  // VT_EMPTY
        }
        result->vt = VT_BSTR;
        result->bstrVal = SysAllocString(index.lVal == 5 ? answers.entryLineCall.c_str() : L"");
        return S_OK;
    }

    LONG m_references = 1;
};

// Writes the braced CLSID text as the default value of ProgID\CLSID under HKEY_CLASSES_ROOT, then
// checks that CLSIDFromProgID resolves back to kFakeHostClsid. Success therefore means a lookup by
// ProgID will find this CLSID.
bool RegisterHostProgId() {
    wchar_t clsidText[64] = {};
    StringFromGUID2(kFakeHostClsid, clsidText, 64);
    std::wstring keyPath = std::wstring(kHostProgId) + L"\\CLSID";
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The byte count includes the terminating null that REG_SZ data carries.
    DWORD bytes = static_cast<DWORD>((wcslen(clsidText) + 1) * sizeof(wchar_t));
    LONG written =
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(clsidText), bytes);
    RegCloseKey(key);
    CLSID found = {};
    return written == ERROR_SUCCESS && SUCCEEDED(CLSIDFromProgID(kHostProgId, &found)) &&
           IsEqualCLSID(found, kFakeHostClsid);
}

void UnregisterHostProgId() {
    std::wstring keyPath = std::wstring(kHostProgId) + L"\\CLSID";
    // The subkey is deleted before its parent, because RegDeleteKeyW does not remove a key that
    // still has subkeys.
    RegDeleteKeyW(HKEY_CLASSES_ROOT, keyPath.c_str());
    RegDeleteKeyW(HKEY_CLASSES_ROOT, kHostProgId);
}

// The object's starting reference belongs to FakeHost and is given back in the destructor.
FakeHost::FakeHost() : m_object(new HostAutomation) {}

FakeHost::~FakeHost() {
    // Revoking first makes the running object table drop its reference before FakeHost releases
    // its own.
    StopRunning();
    m_object->Release();
}

bool FakeHost::StartRunning() {
    // A nonzero cookie means the object is already registered, so repeated calls do nothing.
    if (m_cookie != 0) {
        return true;
    }
    if (!RegisterHostProgId()) {
        return false;
    }
    // ACTIVEOBJECT_STRONG makes the table hold a strong reference until revoked. A zero cookie is
    // treated as failure.
    return SUCCEEDED(
               RegisterActiveObject(m_object, kFakeHostClsid, ACTIVEOBJECT_STRONG, &m_cookie)) &&
           m_cookie != 0;
}

void FakeHost::StopRunning() {
    if (m_cookie != 0) {
        RevokeActiveObject(m_cookie, nullptr);
        // Resetting the cookie lets StartRunning register again and prevents a second revoke.
        m_cookie = 0;
    }
}

void FakeHost::Disconnect() {
    StopRunning();
    // CoDisconnectObject also cuts off clients holding proxies, so their later calls fail as if
    // the host had gone away.
    CoDisconnectObject(m_object, 0);
}

HostAnswers& FakeHost::Answers() {
    return m_object->answers;
}

void FakeHost::FailDispid(DISPID dispid, HRESULT error) {
    std::lock_guard<std::mutex> hold(m_object->m_lock);
    m_object->m_failures[dispid] = error;
}

std::vector<std::string> FakeHost::Commands() const {
    std::lock_guard<std::mutex> hold(m_object->m_lock);
    return m_object->m_commands;
}

std::vector<HostCall> FakeHost::Calls() const {
    std::lock_guard<std::mutex> hold(m_object->m_lock);
    return m_object->m_calls;
}

int FakeHost::RefusedCalls() const {
    // Counts logged calls whose accepted flag is false, working on the copy that Calls() takes
    // under the lock.
    int refused = 0;
    for (const HostCall& call : Calls()) {
        refused += call.accepted ? 0 : 1;
    }
    return refused;
}

std::vector<int> FakeHost::FieldIndexes() const {
    std::lock_guard<std::mutex> hold(m_object->m_lock);
    return m_object->m_fieldIndexes;
}

// Release returns the count after its decrement, which equals the count before the AddRef, so this
// reads the current reference count and leaves it unchanged.
long FakeHost::References() const {
    m_object->AddRef();
    return static_cast<long>(m_object->Release());
}

/*
 * Checks which Java class, method and arguments the native-call wrappers hand over, with a
 * recorder standing in for the phone side. One table pairs a sample call with the expected class,
 * method and argument text; two tests walk it, the first comparing each row, the second grouping
 * rows by native method. The fixture installs the recorder before each test body, and tests that
 * reuse it clear it between calls so that old calls don't count. The remaining tests cover the
 * persistent facade, the separator-joined list and option texts, number texts compared with
 * Python's, and answers delivered back to an object a frame later.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/OrderedMap.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/PersistentNativeFacade.h"
#include "mobile/native/Separators.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/promo/PromoNativeCalls.h"
#include "support/NativeRecorder.h"
#include "support/Python.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

// One row of the table: a sample call and what the recorder must hold after it. The strings are
// literals and so outlive the table, and the call is stored rather than run, so that each test can
// clear the recorder just before making it.
struct GoldenCall {
  // Wrapper class and method, used as the trace label on failure. A row that repeats an operation
  // with other input adds a space and a word, as in "MainNativeCallsD.CallWithList empty". The
  // grouping test cuts the name at the first space, so the part before it must be exactly the
  // operation's name.
  const char* operation;
  // Runs once in each test that walks the table, so it must give the same result when repeated.
  // The lambdas capture nothing and carry their arguments as literals.
  std::function<void()> call;
  // Full Java class name with its package. One wrapper class may reach more than one Java class:
  // the UtilityNativeCalls rows go to either tactics.mobile.Utility or tactics.mobile.UtilityAlt.
  const char* nativeClass;
  // The Java method name, which need not match the wrapper's own name.
  // MainNativeCallsA.CallWithStringB, for instance, reaches mainACall0D, a name it shares with
  // Call0D and from which it differs only by its argument.
  const char* method;
  /// The arguments as `DescribeNativeArguments` shows them.
  const char* arguments;
};

// Texts go in as "tN", ints as -(N+4), longs as 9000000000+N, bools alternate, where N is the place of the
// parameter from 1; each row says what the phone side must receive.
const std::vector<GoldenCall>& GoldenCalls() {
  static const std::vector<GoldenCall> kCalls = {
      {"UtilityNativeCalls.CallWith2Strings", [] { UtilityNativeCalls::CallWith2Strings("t1", "t2"); },
       "tactics.mobile.Utility", "utilityCallWith2Strings", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.Call0", [] { UtilityNativeCalls::Call0(); }, "tactics.mobile.Utility",
       "utilityCall0", R"()"},
      {"UtilityNativeCalls.Call0B", [] { UtilityNativeCalls::Call0B(); }, "tactics.mobile.Utility",
       "utilityCall0B", R"()"},
      {"UtilityNativeCalls.CallWithString", [] { UtilityNativeCalls::CallWithString("t1"); },
       "tactics.mobile.Utility", "utilityCallWithString", R"(t"t1")"},
      {"UtilityNativeCalls.CallWith2StringsB", [] { UtilityNativeCalls::CallWith2StringsB("t1", "t2"); },
       "tactics.mobile.Utility", "utilityCallWith2StringsB", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.Call0C", [] { UtilityNativeCalls::Call0C(); }, "tactics.mobile.Utility",
       "utilityCall0C", R"()"},
      {"UtilityNativeCalls.CallWith4", [] { UtilityNativeCalls::CallWith4("t1", -6, -7, -8); },
       "tactics.mobile.Utility", "utilityCallWith4", R"(t"t1" t"-6" t"-7" i-8)"},
      {"UtilityNativeCalls.CallWith2StringsC", [] { UtilityNativeCalls::CallWith2StringsC("t1", "t2"); },
       "tactics.mobile.Utility", "utilityCallWith2StringsC", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.CallWith2StringsD", [] { UtilityNativeCalls::CallWith2StringsD("t1", "t2"); },
       "tactics.mobile.Utility", "utilityCallWith2StringsD", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.Call0D", [] { UtilityNativeCalls::Call0D(); }, "tactics.mobile.Utility",
       "utilityCall0D", R"()"},
      {"UtilityNativeCalls.Call0E", [] { UtilityNativeCalls::Call0E(); }, "tactics.mobile.Utility",
       "utilityCall0E", R"()"},
      {"UtilityNativeCalls.Call0F", [] { UtilityNativeCalls::Call0F(); }, "tactics.mobile.Utility",
       "utilityCall0F", R"()"},
      {"UtilityNativeCalls.CallWithBoolText", [] { UtilityNativeCalls::CallWithBoolText(true); },
       "tactics.mobile.Utility", "utilityCallWithBoolText", R"(t"True")"},
      {"UtilityNativeCalls.CallWithStringB", [] { UtilityNativeCalls::CallWithStringB("t1"); },
       "tactics.mobile.Utility", "utilityCallWithStringB", R"(t"t1")"},
      {"UtilityNativeCalls.CallWithStringC", [] { UtilityNativeCalls::CallWithStringC("t1"); },
       "tactics.mobile.Utility", "utilityCallWithStringC", R"(t"t1")"},
      {"UtilityNativeCalls.Call0G", [] { UtilityNativeCalls::Call0G(); }, "tactics.mobile.Utility",
       "utilityCall0G", R"()"},
      {"UtilityNativeCalls.AltCall0", [] { UtilityNativeCalls::AltCall0(); }, "tactics.mobile.UtilityAlt",
       "utilityAltCall0", R"()"},
      {"UtilityNativeCalls.AltCall0B", [] { UtilityNativeCalls::AltCall0B(); }, "tactics.mobile.UtilityAlt",
       "utilityAltCall0B", R"()"},
      {"UtilityNativeCalls.AltCall0C", [] { UtilityNativeCalls::AltCall0C(); }, "tactics.mobile.UtilityAlt",
       "utilityAltCall0C", R"()"},
      {"UtilityNativeCalls.AltCallWithString", [] { UtilityNativeCalls::AltCallWithString("t1"); },
       "tactics.mobile.UtilityAlt", "utilityAltCallWithString", R"(t"t1")"},
      {"UtilityNativeCalls.AltCallWith2Strings", [] { UtilityNativeCalls::AltCallWith2Strings("t1", "t2"); },
       "tactics.mobile.UtilityAlt", "utilityAltCallWith2Strings", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.Call0H", [] { UtilityNativeCalls::Call0H(); }, "tactics.mobile.Utility",
       "utilityCall0H", R"()"},
      {"UtilityNativeCalls.Call0I", [] { UtilityNativeCalls::Call0I(); }, "tactics.mobile.Utility",
       "utilityCall0I", R"()"},
      {"UtilityNativeCalls.AltCall0D", [] { UtilityNativeCalls::AltCall0D(); }, "tactics.mobile.UtilityAlt",
       "utilityAltCall0D", R"()"},
      {"UtilityNativeCalls.AltCall0E", [] { UtilityNativeCalls::AltCall0E(); }, "tactics.mobile.UtilityAlt",
       "utilityAltCall0E", R"()"},
      {"UtilityNativeCalls.AltCall0F", [] { UtilityNativeCalls::AltCall0F(); }, "tactics.mobile.UtilityAlt",
       "utilityAltCall0F", R"()"},
      {"UtilityNativeCalls.Call0J", [] { UtilityNativeCalls::Call0J(); }, "tactics.mobile.Utility",
       "utilityCall0J", R"()"},
      {"UtilityNativeCalls.Call0K", [] { UtilityNativeCalls::Call0K(); }, "tactics.mobile.Utility",
       "utilityCall0K", R"()"},
      {"UtilityNativeCalls.CallWithStringD", [] { UtilityNativeCalls::CallWithStringD("t1"); },
       "tactics.mobile.Utility", "utilityCallWithStringD", R"(t"t1")"},
      {"UtilityNativeCalls.CallWith2StringsE", [] { UtilityNativeCalls::CallWith2StringsE("t1", "t2"); },
       "tactics.mobile.Utility", "utilityCallWith2StringsE", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.AltCallWith2StringsB",
       [] { UtilityNativeCalls::AltCallWith2StringsB("t1", "t2"); }, "tactics.mobile.UtilityAlt",
       "utilityAltCallWith2StringsB", R"(t"t1" t"t2")"},
      {"UtilityNativeCalls.CallWithStringE", [] { UtilityNativeCalls::CallWithStringE("t1"); },
       "tactics.mobile.Utility", "utilityCallWithStringE", R"(t"t1")"},
      {"UtilityNativeCalls.AltCallWithStringB", [] { UtilityNativeCalls::AltCallWithStringB("t1"); },
       "tactics.mobile.UtilityAlt", "utilityAltCallWithStringB", R"(t"t1")"},
      {"MainNativeCallsA.Call0", [] { MainNativeCallsA::Call0(); }, "tactics.mobile.Main", "mainACall0",
       R"()"},
      {"MainNativeCallsA.Call0B", [] { MainNativeCallsA::Call0B(); }, "tactics.mobile.Main", "mainACall0B",
       R"()"},
      {"MainNativeCallsA.Call0C", [] { MainNativeCallsA::Call0C(); }, "tactics.mobile.Main", "mainACall0C",
       R"()"},
      {"MainNativeCallsA.CallWithString", [] { MainNativeCallsA::CallWithString("t1"); },
       "tactics.mobile.Main", "mainACallWithString", R"(t"t1")"},
      {"MainNativeCallsA.CallWithBoolText", [] { MainNativeCallsA::CallWithBoolText(true); },
       "tactics.mobile.Main", "mainACallWithBoolText", R"(t"True")"},
      {"MainNativeCallsA.Call0D", [] { MainNativeCallsA::Call0D(); }, "tactics.mobile.Main", "mainACall0D",
       R"()"},
      {"MainNativeCallsA.CallWithStringB", [] { MainNativeCallsA::CallWithStringB("t1"); },
       "tactics.mobile.Main", "mainACall0D", R"(t"t1")"},
      {"MainNativeCallsA.CallWithStringC", [] { MainNativeCallsA::CallWithStringC("t1"); },
       "tactics.mobile.Main", "mainACallWithStringC", R"(t"t1")"},
      {"MainNativeCallsA.CallWith2Strings", [] { MainNativeCallsA::CallWith2Strings("t1", "t2"); },
       "tactics.mobile.Main", "mainACallWith2Strings", R"(t"t1" t"t2")"},
      {"MainNativeCallsA.CallWithStringD", [] { MainNativeCallsA::CallWithStringD("t1"); },
       "tactics.mobile.Main", "mainACallWithStringD", R"(t"t1")"},
      {"MainNativeCallsA.Call0E", [] { MainNativeCallsA::Call0E(); }, "tactics.mobile.Main", "mainACall0E",
       R"()"},
      {"MainNativeCallsA.Call0F", [] { MainNativeCallsA::Call0F(); }, "tactics.mobile.Main", "mainACall0F",
       R"()"},
      {"MainNativeCallsA.Call0G", [] { MainNativeCallsA::Call0G(); }, "tactics.mobile.Main", "mainACall0G",
       R"()"},
      {"MainNativeCallsA.Call0H", [] { MainNativeCallsA::Call0H(); }, "tactics.mobile.Main", "mainACall0H",
       R"()"},
      {"MainNativeCallsA.CallWithStringE", [] { MainNativeCallsA::CallWithStringE("t1"); },
       "tactics.mobile.Main", "mainACallWithStringE", R"(t"t1")"},
      {"MainNativeCallsA.CallWithStringF", [] { MainNativeCallsA::CallWithStringF("t1"); },
       "tactics.mobile.Main", "mainACallWithStringF", R"(t"t1")"},
      {"MainNativeCallsA.CallWith3", [] { MainNativeCallsA::CallWith3("t1", 9000000000LL + 2, "t3"); },
       "tactics.mobile.Main", "mainACallWith3", R"(t"t1" t"9000000002" t"t3")"},
      {"MainNativeCallsA.CallWith3B", [] { MainNativeCallsA::CallWith3B("t1", 9000000000LL + 2, "t3"); },
       "tactics.mobile.Main", "mainACallWith3B", R"(t"t1" t"9000000002" t"t3")"},
      {"MainNativeCallsA.Call0I", [] { MainNativeCallsA::Call0I(); }, "tactics.mobile.Main", "mainACall0I",
       R"()"},
      {"MainNativeCallsA.CallWith2", [] { MainNativeCallsA::CallWith2("t1", -6); }, "tactics.mobile.Main",
       "mainACallWith2", R"(t"t1" i-6)"},
      {"MainNativeCallsA.CallWith4", [] { MainNativeCallsA::CallWith4("t1", -6, -7, -8); },
       "tactics.mobile.Main", "mainACallWith4", R"(t"t1" t"-6" t"-7" t"-8")"},
      {"MainNativeCallsA.CallWith4B", [] { MainNativeCallsA::CallWith4B("t1", -6, -7, -8); },
       "tactics.mobile.Main", "mainACallWith4B", R"(t"t1" t"-6" t"-7" t"-8")"},
      {"MainNativeCallsA.CallWithStringG", [] { MainNativeCallsA::CallWithStringG("t1"); },
       "tactics.mobile.Main", "mainACallWithStringG", R"(t"t1")"},
      {"MainNativeCallsA.CallWithStringH", [] { MainNativeCallsA::CallWithStringH("t1"); },
       "tactics.mobile.Main", "mainACallWithStringH", R"(t"t1")"},
      {"MainNativeCallsA.CallWithStringI", [] { MainNativeCallsA::CallWithStringI("t1"); },
       "tactics.mobile.Main", "mainACallWithStringI", R"(t"t1")"},
      {"MainNativeCallsA.CallWithStringJ", [] { MainNativeCallsA::CallWithStringJ("t1"); },
       "tactics.mobile.Main", "mainACallWithStringJ", R"(t"t1")"},
      {"MainNativeCallsA.CallWith2StringsB", [] { MainNativeCallsA::CallWith2StringsB("t1", "t2"); },
       "tactics.mobile.Main", "mainACallWith2StringsB", R"(t"t1" t"t2")"},
      {"MainNativeCallsA.CallWith2StringsC", [] { MainNativeCallsA::CallWith2StringsC("t1", "t2"); },
       "tactics.mobile.Main", "mainACallWith2StringsC", R"(t"t1" t"t2")"},
      {"MainNativeCallsA.CallWith2StringsD", [] { MainNativeCallsA::CallWith2StringsD("t1", "t2"); },
       "tactics.mobile.Main", "mainACallWith2StringsD", R"(t"t1" t"t2")"},
      {"MainNativeCallsA.Call0J", [] { MainNativeCallsA::Call0J(); }, "tactics.mobile.Main", "mainACall0J",
       R"()"},
      {"MainNativeCallsA.CallWithStringK", [] { MainNativeCallsA::CallWithStringK("t1"); },
       "tactics.mobile.Main", "mainACallWithStringK", R"(t"t1")"},
      {"MainNativeCallsA.Call0K", [] { MainNativeCallsA::Call0K(); }, "tactics.mobile.Main", "mainACall0K",
       R"()"},
      {"MainNativeCallsA.CallWithStringL", [] { MainNativeCallsA::CallWithStringL("t1"); },
       "tactics.mobile.Main", "mainACallWithStringL", R"(t"t1")"},
      {"MainNativeCallsA.CallWithBoolValue", [] { MainNativeCallsA::CallWithBoolValue(true); },
       "tactics.mobile.Main", "mainACallWithBoolValue", R"(btrue)"},
      {"MainNativeCallsA.CallWith4C", [] { MainNativeCallsA::CallWith4C("t1", -6, true, false); },
       "tactics.mobile.Main", "mainACallWith4C", R"(t"t1" i-6 btrue bfalse)"},
      {"MainNativeCallsA.CallWith5",
       [] { MainNativeCallsA::CallWith5("t1", "t2", "t3", "t4", 9000000000LL + 5); }, "tactics.mobile.Main",
       "mainACallWith5", R"(t"t1" t"t2" t"t3" t"t4" l9000000005)"},
      {"MainNativeCallsA.CallWithIntValue", [] { MainNativeCallsA::CallWithIntValue(-5); },
       "tactics.mobile.Main", "mainACallWithIntValue", R"(i-5)"},
      {"MainNativeCallsA.Call0L", [] { MainNativeCallsA::Call0L(); }, "tactics.mobile.Main", "mainACall0L",
       R"()"},
      {"MainNativeCallsA.CallWithStringM", [] { MainNativeCallsA::CallWithStringM("t1"); },
       "tactics.mobile.Main", "mainACallWithStringM", R"(t"t1")"},
      {"MainNativeCallsA.CallWithStringN", [] { MainNativeCallsA::CallWithStringN("t1"); },
       "tactics.mobile.Main", "mainACallWithStringN", R"(t"t1")"},
      {"MainNativeCallsB.CallWith5", [] { MainNativeCallsB::CallWith5(-5, "t2", -7, "t4", "t5"); },
       "tactics.mobile.Main", "mainBCallWith5", R"(t"-5" t"t2" t"-7" t"t4" t"t5")"},
      {"MainNativeCallsB.Call0", [] { MainNativeCallsB::Call0(); }, "tactics.mobile.Main", "mainBCall0",
       R"()"},
      {"MainNativeCallsB.CallWithString", [] { MainNativeCallsB::CallWithString("t1"); },
       "tactics.mobile.Main", "mainBCallWithString", R"(t"t1")"},
      {"MainNativeCallsB.CallWithStringB", [] { MainNativeCallsB::CallWithStringB("t1"); },
       "tactics.mobile.Main", "mainBCallWithStringB", R"(t"t1")"},
      {"MainNativeCallsB.Call0B", [] { MainNativeCallsB::Call0B(); }, "tactics.mobile.Main", "mainBCall0B",
       R"()"},
      {"MainNativeCallsB.Call0C", [] { MainNativeCallsB::Call0C(); }, "tactics.mobile.Main", "mainBCall0C",
       R"()"},
      {"MainNativeCallsC.CallWithStringInt", [] { MainNativeCallsC::CallWithStringInt("t1", -6); },
       "tactics.mobile.Main", "mainCCallWithStringInt", R"(t"t1" t"-6")"},
      {"MainNativeCallsC.Call0", [] { MainNativeCallsC::Call0(); }, "tactics.mobile.Main", "mainCCall0",
       R"()"},
      {"MainNativeCallsC.CallWithString", [] { MainNativeCallsC::CallWithString("t1"); },
       "tactics.mobile.Main", "mainCCallWithString", R"(t"t1")"},
      {"MainNativeCallsC.CallWithStringB", [] { MainNativeCallsC::CallWithStringB("t1"); },
       "tactics.mobile.Main", "mainCCallWithStringB", R"(t"t1")"},
      {"MainNativeCallsC.CallWithStringIntB", [] { MainNativeCallsC::CallWithStringIntB("t1", -6); },
       "tactics.mobile.Main", "mainCCallWithStringIntB", R"(t"t1" t"-6")"},
      {"MainNativeCallsD.CallWith3", [] { MainNativeCallsD::CallWith3(-5, -6, {"x", "y"}); },
       "tactics.mobile.Main", "mainDCallWith3", R"(i-5 i-6 T["x","y"])"},
      {"MainNativeCallsD.CallWith3B", [] { MainNativeCallsD::CallWith3B("t1", -6, -7); },
       "tactics.mobile.Main", "mainDCallWith3B", R"(t"t1" t"-6" i-7)"},
      {"MainNativeCallsD.CallWith4", [] { MainNativeCallsD::CallWith4("t1", "t2", -7, -8); },
       "tactics.mobile.Main", "mainDCallWith4", R"(t"t1" t"t2" t"-7" i-8)"},
      {"MainNativeCallsD.Call0", [] { MainNativeCallsD::Call0(); }, "tactics.mobile.Main", "mainDCall0",
       R"()"},
      {"MainNativeCallsD.CallWith2", [] { MainNativeCallsD::CallWith2(-5, -6); }, "tactics.mobile.Main",
       "mainDCallWith2", R"(t"-5" t"-6")"},
      {"MainNativeCallsD.CallWithIntValue", [] { MainNativeCallsD::CallWithIntValue(-5); },
       "tactics.mobile.Main", "mainDCallWithIntValue", R"(i-5)"},
      {"MainNativeCallsD.CallWithIntValueB", [] { MainNativeCallsD::CallWithIntValueB(-5); },
       "tactics.mobile.Main", "mainDCallWithIntValueB", R"(i-5)"},
      {"MainNativeCallsD.CallWithString", [] { MainNativeCallsD::CallWithString("t1"); },
       "tactics.mobile.Main", "mainDCallWithString", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringB", [] { MainNativeCallsD::CallWithStringB("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringB", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringC", [] { MainNativeCallsD::CallWithStringC("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringC", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringD", [] { MainNativeCallsD::CallWithStringD("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringD", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringE", [] { MainNativeCallsD::CallWithStringE("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringE", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringF", [] { MainNativeCallsD::CallWithStringF("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringF", R"(t"t1")"},
      {"MainNativeCallsD.CallWith3C", [] { MainNativeCallsD::CallWith3C(-5, -6, base::Value(7)); },
       "tactics.mobile.Main", "mainDCallWith3C", R"(i-5 i-6 i7)"},
      {"MainNativeCallsD.CallWithStringG", [] { MainNativeCallsD::CallWithStringG("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringG", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringH", [] { MainNativeCallsD::CallWithStringH("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringH", R"(t"t1")"},
      {"MainNativeCallsD.CallWith6",
       [] { MainNativeCallsD::CallWith6("t1", "t2", {"x", "y"}, {3, -4}, {3, -4}, {3, -4}); },
       "tactics.mobile.Main", "mainDCallWith6", R"(t"t1" t"t2" T["x","y"] I[3,-4] I[3,-4] I[3,-4])"},
      {"MainNativeCallsD.CallWithStringI", [] { MainNativeCallsD::CallWithStringI("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringI", R"(t"t1")"},
      {"MainNativeCallsD.CallWithStringJ", [] { MainNativeCallsD::CallWithStringJ("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringJ", R"(t"t1")"},
      {"MainNativeCallsD.CallWith2Strings", [] { MainNativeCallsD::CallWith2Strings("t1", "t2"); },
       "tactics.mobile.Main", "mainDCallWith2Strings", R"(t"t1" t"t2")"},
      {"MainNativeCallsD.CallWithStringK", [] { MainNativeCallsD::CallWithStringK("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringK", R"(t"t1")"},
      {"MainNativeCallsD.CallWith2B", [] { MainNativeCallsD::CallWith2B(-5, {3, -4}); },
       "tactics.mobile.Main", "mainDCallWith2B", R"(i-5 I[3,-4])"},
      {"MainNativeCallsD.CallWithIntValueC", [] { MainNativeCallsD::CallWithIntValueC(-5); },
       "tactics.mobile.Main", "mainDCallWithIntValueC", R"(i-5)"},
      {"MainNativeCallsD.CallWithStringL", [] { MainNativeCallsD::CallWithStringL("t1"); },
       "tactics.mobile.Main", "mainDCallWithStringL", R"(t"t1")"},
      {"MainNativeCallsD.Call0B", [] { MainNativeCallsD::Call0B(); }, "tactics.mobile.Main", "mainDCall0B",
       R"()"},
      {"MainNativeCallsD.Call0C", [] { MainNativeCallsD::Call0C(); }, "tactics.mobile.Main", "mainDCall0C",
       R"()"},
      {"MainNativeCallsD.CallWith7",
       [] { MainNativeCallsD::CallWith7("t1", "t2", "t3", {"x", "y"}, {3, -4}, {3, -4}, {3, -4}); },
       "tactics.mobile.Main", "mainDCallWith7", R"(t"t1" t"t2" t"t3" T["x","y"] I[3,-4] I[3,-4] I[3,-4])"},
      {"MainNativeCallsD.CallWith3D", [] { MainNativeCallsD::CallWith3D(-5, -6, true); },
       "tactics.mobile.Main", "mainDCallWith3D", R"(i-5 i-6 btrue)"},
      {"MainNativeCallsD.Call0D", [] { MainNativeCallsD::Call0D(); }, "tactics.mobile.Main", "mainDCall0D",
       R"()"},
      {"MainNativeCallsD.CallWithIntValueD", [] { MainNativeCallsD::CallWithIntValueD(-5); },
       "tactics.mobile.Main", "mainDCallWithIntValueD", R"(i-5)"},
      {"MainNativeCallsD.CallWithIntValueE", [] { MainNativeCallsD::CallWithIntValueE(-5); },
       "tactics.mobile.Main", "mainDCallWithIntValueE", R"(i-5)"},
      {"HubDNativeCalls.Call0", [] { HubDNativeCalls::Call0(); }, "tactics.mobile.HubD", "hubDCall0", R"()"},
      {"HubDNativeCalls.Call0B", [] { HubDNativeCalls::Call0B(); }, "tactics.mobile.HubD", "hubDCall0B",
       R"()"},
      {"HubDNativeCalls.Call0C", [] { HubDNativeCalls::Call0C(); }, "tactics.mobile.HubD", "hubDCall0C",
       R"()"},
      {"RequestNativeCalls.CallWithIdString", [] { RequestNativeCalls::CallWithIdString(-5, "t2"); },
       "tactics.mobile.Request", "requestCallWithIdString", R"(i-5 t"t2")"},
      {"RequestNativeCalls.CallWithIdStringB", [] { RequestNativeCalls::CallWithIdStringB(-5, "t2"); },
       "tactics.mobile.Request", "requestCallWithIdStringB", R"(i-5 t"t2")"},
      {"RequestNativeCalls.CallWithIdStringC", [] { RequestNativeCalls::CallWithIdStringC(-5, "t2"); },
       "tactics.mobile.Request", "requestCallWithIdStringC", R"(i-5 t"t2")"},
      {"RequestNativeCalls.CallWithIdStringD", [] { RequestNativeCalls::CallWithIdStringD(-5, "t2"); },
       "tactics.mobile.Request", "requestCallWithIdStringD", R"(i-5 t"t2")"},
      {"RequestNativeCalls.CallWithIdStringE", [] { RequestNativeCalls::CallWithIdStringE(-5, "t2"); },
       "tactics.mobile.Request", "requestCallWithIdStringE", R"(i-5 t"t2")"},
      {"RequestNativeCalls.CallWithIntPair", [] { RequestNativeCalls::CallWithIntPair(-5, -6); },
       "tactics.mobile.Request", "requestCallWithIntPair", R"(i-5 i-6)"},
      {"RequestNativeCalls.CallWith3", [] { RequestNativeCalls::CallWith3(-5, "t2", "t3"); },
       "tactics.mobile.Request", "requestCallWith3", R"(i-5 t"t2" t"t3")"},
      {"RequestNativeCalls.CallWithIntValue", [] { RequestNativeCalls::CallWithIntValue(-5); },
       "tactics.mobile.Request", "requestCallWithIntValue", R"(i-5)"},
      {"RequestNativeCalls.CallWithBoolValue", [] { RequestNativeCalls::CallWithBoolValue(true); },
       "tactics.mobile.Request", "requestCallWithBoolValue", R"(btrue)"},
      {"HubANativeCalls.CallWith7",
       [] { HubANativeCalls::CallWith7("t1", "t2", "t3", false, true, false, "t7"); }, "tactics.mobile.HubA",
       "hubACallWith7", R"(t"t1" t"t2" t"t3" t"False" t"True" t"False" t"t7")"},
      {"HubANativeCalls.CallWithString", [] { HubANativeCalls::CallWithString("t1"); }, "tactics.mobile.HubA",
       "hubACallWithString", R"(t"t1")"},
      {"HubANativeCalls.Call0", [] { HubANativeCalls::Call0(); }, "tactics.mobile.HubA", "hubACall0", R"()"},
      {"HubANativeCalls.Call0B", [] { HubANativeCalls::Call0B(); }, "tactics.mobile.HubA", "hubACall0B",
       R"()"},
      {"HubANativeCalls.Call0C", [] { HubANativeCalls::Call0C(); }, "tactics.mobile.HubA", "hubACall0C",
       R"()"},
      {"ShareTextNativeCalls.CallWith4", [] { ShareTextNativeCalls::CallWith4("t1", "t2", "t3", "t4"); },
       "tactics.mobile.ShareText", "shareTextCallWith4", R"(t"t1" t"t2" t"t3" t"t4")"},
      {"CoreNativeCalls.CallWithString", [] { CoreNativeCalls::CallWithString("t1"); }, "tactics.mobile.Core",
       "coreCallWithString", R"(t"t1")"},
      {"CoreNativeCalls.CallWithStringB", [] { CoreNativeCalls::CallWithStringB("t1"); },
       "tactics.mobile.Core", "coreCallWithStringB", R"(t"t1")"},
      {"CoreNativeCalls.CallWithStringC", [] { CoreNativeCalls::CallWithStringC("t1"); },
       "tactics.mobile.Core", "coreCallWithStringC", R"(t"t1")"},
      {"CoreNativeCalls.CallWithStringD", [] { CoreNativeCalls::CallWithStringD("t1"); },
       "tactics.mobile.Core", "coreCallWithStringD", R"(t"t1")"},
      {"CoreNativeCalls.CallWith3", [] { CoreNativeCalls::CallWith3(-5, -6, -7); }, "tactics.mobile.Core",
       "coreCallWith3", R"(t"-5" t"-6" t"-7")"},
      {"CoreNativeCalls.CallWith4", [] { CoreNativeCalls::CallWith4(-5, -6, -7, -8); }, "tactics.mobile.Core",
       "coreCallWith4", R"(t"-5" t"-6" t"-7" t"-8")"},
      {"CoreNativeCalls.CallWith2", [] { CoreNativeCalls::CallWith2(-5, -6); }, "tactics.mobile.Core",
       "coreCallWith2", R"(t"-5" t"-6")"},
      {"CoreNativeCalls.CallWith3B", [] { CoreNativeCalls::CallWith3B(-5, -6, -7); }, "tactics.mobile.Core",
       "coreCallWith2", R"(t"-5" t"-6" t"-7")"},
      {"CoreNativeCalls.CallWithInt", [] { CoreNativeCalls::CallWithInt(-5); }, "tactics.mobile.Core",
       "coreCallWithInt", R"(t"-5")"},
      {"CoreNativeCalls.CallWithIntB", [] { CoreNativeCalls::CallWithIntB(-5); }, "tactics.mobile.Core",
       "coreCallWithIntB", R"(t"-5")"},
      {"CoreNativeCalls.CallWithIntC", [] { CoreNativeCalls::CallWithIntC(-5); }, "tactics.mobile.Core",
       "coreCallWithIntC", R"(t"-5")"},
      {"CoreNativeCalls.CallWithIntD", [] { CoreNativeCalls::CallWithIntD(-5); }, "tactics.mobile.Core",
       "coreCallWithIntD", R"(t"-5")"},
      {"CoreNativeCalls.CallWithIntE", [] { CoreNativeCalls::CallWithIntE(-5); }, "tactics.mobile.Core",
       "coreCallWithIntE", R"(t"-5")"},
      {"CoreNativeCalls.CallWithIntF", [] { CoreNativeCalls::CallWithIntF(-5); }, "tactics.mobile.Core",
       "coreCallWithIntF", R"(t"-5")"},
      {"CoreNativeCalls.Call0", [] { CoreNativeCalls::Call0(); }, "tactics.mobile.Core", "coreCall0", R"()"},
      {"CoreNativeCalls.Call0B", [] { CoreNativeCalls::Call0B(); }, "tactics.mobile.Core", "coreCall0B",
       R"()"},
      {"CoreNativeCalls.Call0C", [] { CoreNativeCalls::Call0C(); }, "tactics.mobile.Core", "coreCall0C",
       R"()"},
      {"CoreNativeCalls.Call0D", [] { CoreNativeCalls::Call0D(); }, "tactics.mobile.Core", "coreCall0D",
       R"()"},
      {"CoreNativeCalls.Call0E", [] { CoreNativeCalls::Call0E(); }, "tactics.mobile.Core", "coreCall0E",
       R"()"},
      {"CoreNativeCalls.CallWithIntG", [] { CoreNativeCalls::CallWithIntG(-5); }, "tactics.mobile.Core",
       "coreCallWithIntG", R"(t"-5")"},
      {"CoreNativeCalls.CallWithStringE", [] { CoreNativeCalls::CallWithStringE("t1"); },
       "tactics.mobile.Core", "coreCallWithStringE", R"(t"t1")"},
      {"CoreNativeCalls.CallWith3C", [] { CoreNativeCalls::CallWith3C(-5, -6, -7); }, "tactics.mobile.Core",
       "coreCallWith3C", R"(t"-5" t"-6" t"-7")"},
      {"CoreNativeCalls.CallWithBoolDigit", [] { CoreNativeCalls::CallWithBoolDigit(true); },
       "tactics.mobile.Core", "coreCallWithBoolDigit", R"(t"1")"},
      {"CoreNativeCalls.CallWithStringF", [] { CoreNativeCalls::CallWithStringF("t1"); },
       "tactics.mobile.Core", "coreCallWithStringF", R"(t"t1")"},
      {"CoreNativeCalls.CallWithStringG", [] { CoreNativeCalls::CallWithStringG("t1"); },
       "tactics.mobile.Core", "coreCallWithStringG", R"(t"t1")"},
      {"CoreNativeCalls.CallWith2Strings", [] { CoreNativeCalls::CallWith2Strings("t1", "t2"); },
       "tactics.mobile.Core", "coreCallWith2Strings", R"(t"t1" t"t2")"},
      {"CoreNativeCalls.CallWithIntH", [] { CoreNativeCalls::CallWithIntH(-5); }, "tactics.mobile.Core",
       "coreCallWithIntH", R"(t"-5")"},
      {"HelperCNativeCalls.Call0", [] { HelperCNativeCalls::Call0(); }, "tactics.mobile.HelperC",
       "helperCCall0", R"()"},
      {"AuxNativeCallsA.Call0", [] { AuxNativeCallsA::Call0(); }, "tactics.mobile.AuxA", "auxACall0", R"()"},
      {"AuxNativeCallsB.CallWithString", [] { AuxNativeCallsB::CallWithString("t1"); }, "tactics.mobile.AuxB",
       "auxBCallWithString", R"(t"t1")"},
      {"BannerViewNativeCalls.Create", [] { BannerViewNativeCalls::Create(-5, "t2", -7, -8); },
       "tactics.mobile.BannerView", "bannerCreate", R"(i-5 t"t2" i-7 i-8)"},
      {"BannerViewNativeCalls.SetPosition", [] { BannerViewNativeCalls::SetPosition(-5, -6); },
       "tactics.mobile.BannerView", "bannerSetPosition", R"(i-5 i-6)"},
      {"BannerViewNativeCalls.SetSize", [] { BannerViewNativeCalls::SetSize(-5, -6, -7); },
       "tactics.mobile.BannerView", "bannerSetSize", R"(i-5 i-6 i-7)"},
      {"BannerViewNativeCalls.CallWithId", [] { BannerViewNativeCalls::CallWithId(-5); },
       "tactics.mobile.BannerView", "bannerCallWithId", R"(i-5)"},
      {"BannerViewNativeCalls.Destroy", [] { BannerViewNativeCalls::Destroy(-5); },
       "tactics.mobile.BannerView", "bannerDestroy", R"(i-5)"},
      {"BannerViewNativeCalls.CallWithIdB", [] { BannerViewNativeCalls::CallWithIdB(-5); },
       "tactics.mobile.BannerView", "bannerCallWithIdB", R"(i-5)"},
      {"DialogNativeCalls.CallWith5", [] { DialogNativeCalls::CallWith5("t1", "t2", "t3", "t4", -9); },
       "tactics.mobile.Dialog", "dialogCallWith5", R"(t"t1" t"t2" t"t3" t"t4" i-9)"},
      {"DialogNativeCalls.CallWith4", [] { DialogNativeCalls::CallWith4("t1", "t2", "t3", -8); },
       "tactics.mobile.Dialog", "dialogCallWith4", R"(t"t1" t"t2" t"t3" i-8)"},
      {"DialogNativeCalls.CallWithString", [] { DialogNativeCalls::CallWithString("t1"); },
       "tactics.mobile.Dialog", "dialogCallWithString", R"(t"t1")"},
      {"DialogNativeCalls.CallWith6", [] { DialogNativeCalls::CallWith6("t1", "t2", "t3", "t4", "t5", -10); },
       "tactics.mobile.Dialog", "dialogCallWith6", R"(t"t1" t"t2" t"t3" t"t4" t"t5" i-10)"},
      {"DialogNativeCalls.CallWith3", [] { DialogNativeCalls::CallWith3("t1", "t2", -7); },
       "tactics.mobile.Dialog", "dialogCallWith3", R"(t"t1" t"t2" i-7)"},
      {"DialogNativeCalls.Call0", [] { DialogNativeCalls::Call0(); }, "tactics.mobile.Dialog", "dialogCall0",
       R"()"},
      {"DialogNativeCalls.Call0B", [] { DialogNativeCalls::Call0B(); }, "tactics.mobile.Dialog",
       "dialogCall0B", R"()"},
      {"PersistentNativeCalls.Call0", [] { PersistentNativeCalls::Call0(); }, "tactics.mobile.Persistent",
       "persistentCall0", R"()"},
      {"PersistentNativeCalls.CallWithString", [] { PersistentNativeCalls::CallWithString("t1"); },
       "tactics.mobile.Persistent", "persistentCallWithString", R"(t"t1")"},
      {"PersistentNativeCalls.Call0B", [] { PersistentNativeCalls::Call0B(); }, "tactics.mobile.Persistent",
       "persistentCallWithStringB", R"()"},
      {"PersistentNativeCalls.CallWithStringB", [] { PersistentNativeCalls::CallWithStringB("t1"); },
       "tactics.mobile.Persistent", "persistentCallWithStringB", R"(t"t1")"},
      {"PersistentNativeCalls.CallWith4", [] { PersistentNativeCalls::CallWith4("t1", "t2", "t3", "t4"); },
       "tactics.mobile.Persistent", "persistentCallWith4", R"(t"t1" t"t2" t"t3" t"t4")"},
      {"PersistentNativeCalls.CallWith6",
       [] { PersistentNativeCalls::CallWith6("t1", "t2", "t3", "t4", "t5", "t6"); },
       "tactics.mobile.Persistent", "persistentCallWith4", R"(t"t1" t"t2" t"t3" t"t4" t"t5" t"t6")"},
      {"PersistentNativeCalls.CallWith4B", [] { PersistentNativeCalls::CallWith4B("t1", "t2", "t3", "t4"); },
       "tactics.mobile.Persistent", "persistentCallWith4B", R"(t"t1" t"t2" t"t3" t"t4")"},
      {"PersistentNativeCalls.CallWith6B",
       [] { PersistentNativeCalls::CallWith6B("t1", "t2", "t3", "t4", "t5", "t6"); },
       "tactics.mobile.Persistent", "persistentCallWith6B", R"(t"t1" t"t2" t"t3" t"t4" t"t5" t"t6")"},
      {"PersistentNativeCalls.CallWith7",
       [] { PersistentNativeCalls::CallWith7("t1", "t2", "t3", "t4", "t5", "t6", "t7"); },
       "tactics.mobile.Persistent", "persistentCallWith7", R"(t"t1" t"t2" t"t3" t"t4" t"t5" t"t6" t"t7")"},
      {"PersistentNativeCalls.CallWith2Strings", [] { PersistentNativeCalls::CallWith2Strings("t1", "t2"); },
       "tactics.mobile.Persistent", "persistentCallWith2Strings", R"(t"t1" t"t2")"},
      {"PersistentNativeCalls.CallWithStringC", [] { PersistentNativeCalls::CallWithStringC("t1"); },
       "tactics.mobile.Persistent", "persistentCallWithStringC", R"(t"t1")"},
      {"PersistentNativeCalls.CallWithInt", [] { PersistentNativeCalls::CallWithInt(-5); },
       "tactics.mobile.Persistent", "persistentCallWithInt", R"(t"-5")"},
      {"PersistentNativeCalls.CallWithStringD", [] { PersistentNativeCalls::CallWithStringD("t1"); },
       "tactics.mobile.Persistent", "persistentCallWithStringD", R"(t"t1")"},
      {"PersistentNativeCalls.CallWithStringE", [] { PersistentNativeCalls::CallWithStringE("t1"); },
       "tactics.mobile.Persistent", "persistentCallWithStringE", R"(t"t1")"},
      {"MainNativeCallsD.CallWithList", [] { MainNativeCallsD::CallWithList({"x", "y"}); },
       "tactics.mobile.Main", "mainDCallWith3", R"(t"x" t"y")"},
      {"MainNativeCallsD.CallWithList empty", [] { MainNativeCallsD::CallWithList({}); },
       "tactics.mobile.Main", "mainDCallWith3", ""},
      {"MainNativeCallsD.CallWith3 empty", [] { MainNativeCallsD::CallWith3(1, 2, {}); },
       "tactics.mobile.Main", "mainDCallWith3", "i1 i2 T[]"},
      {"DialogNativeCalls.CallWith5Default", [] { DialogNativeCalls::CallWith5Default("t1", "t2", -7); },
       "tactics.mobile.Dialog", "dialogCallWith5", R"(t"t1" t"t2" t"OK" t"Cancel" i-7)"},
      {"DialogNativeCalls.CallWith4Default", [] { DialogNativeCalls::CallWith4Default("t1", "t2", -7); },
       "tactics.mobile.Dialog", "dialogCallWith4", R"(t"t1" t"t2" t"OK" i-7)"},
      {"CoreNativeCalls.CallWithString null", [] { CoreNativeCalls::CallWithString(std::nullopt); },
       "tactics.mobile.Core", "coreCallWithString", "null"},
      {"PromoNativeCallsA.CallE", [] { PromoNativeCallsA::CallE("t1"); }, "tactics.promo.Requests",
       "requestE", R"(t"t1")"},
      {"PromoNativeCallsA.CallA3", [] { PromoNativeCallsA::CallA3(base::Value(int64_t{5})); },
       "tactics.promo.Requests", "a3", "l5"},
      {"PromoNativeCallsA.CallA0", [] { PromoNativeCallsA::CallA0(); }, "tactics.promo.Requests", "a0", ""},
      {"PromoNativeCallsB.CallB1", [] { PromoNativeCallsB::CallB1(true); }, "tactics.promo.Options", "b1",
       "btrue"},
      {"PromoNativeCallsB.CallB2", [] { PromoNativeCallsB::CallB2(-9000000000); }, "tactics.promo.Options",
       "b2", "l-9000000000"},
      {"PromoNativeCallsB.CallB5", [] { PromoNativeCallsB::CallB5("t1", "t2"); }, "tactics.promo.Options",
       "b5", R"(t"t1" t"t2")"},
      {"PromoNativeCallsC.CallPayload", [] { PromoNativeCallsC::CallPayload("{}"); }, "tactics.promo.Payload",
       "payload", R"(t"{}")"},
  };
  // Handed out by reference, so both tests read the same rows and no std::function is copied.
  return kCalls;
}

// Fixture for the tests that need a recorder. GoogleTest builds a new one for each test, so a
// recorder is installed anew each time. Tests that touch only the list codec or the number texts
// use plain TEST and do without it.
class NativeCallsTest : public WorldTest {
 protected:
  // As a member initializer this runs after the WorldTest constructor and before the test body.
  // Several tests count on it starting with no calls: the constant-query test expects an empty
  // list, and the facade test expects exactly the calls it made itself, both without clearing
  // first.
  base::Shared<NativeRecorder> recorder = NativeRecorder::Install();
};

// Holds each wrapper to its row in three parts: the class, the method and the typed argument text.
// A new wrapper is covered only once it has a row in the table.
TEST_F(NativeCallsTest, EveryOperationHandsItsArgumentsOverAsThePhoneSideReadsThem) {
  for (const GoldenCall& golden : GoldenCalls()) {
    // Adds the operation's name to failures raised inside this pass of the loop. Without it a
    // mismatch would show two strings but not which row they came from.
    SCOPED_TRACE(golden.operation);
    // Drops the previous row's call, so that a size of one below means this row made exactly one
    // call and front() is that call.
    recorder->Clear();
    golden.call();
    // An assertion rather than an expectation, because front() on an empty list is undefined. It
    // leaves the whole test at the first row that makes no call or more than one, so later rows
    // are not tried in that run.
    ASSERT_EQ(recorder->Calls().size(), 1u);
    const NativeCall& call = recorder->Calls().front();
    // From here on mismatches don't stop the loop, so one run reports each row that differs in
    // class, method or arguments.
    EXPECT_EQ(call.nativeClass, golden.nativeClass);
    EXPECT_EQ(call.method, golden.method);
    // Compares the values together with their types. An int sent as a number gives i-5 and the
    // same int sent as text gives t"-5", so a change in how a parameter is converted fails here
    // even though the digits agree.
    EXPECT_EQ(DescribeNativeArguments(call.arguments), golden.arguments);
  }
}

// Guards against a method name copied by mistake from one wrapper to another. It makes each call
// in the table again, groups the operations by the native method they really reached, and compares
// the groups of two or more with a fixed list. A wrapper that is meant to share a method has to be
// added to that list.
TEST_F(NativeCallsTest, OperationsShareANativeMethodOnlyWhereTheyOverloadIt) {
  std::map<std::string, std::vector<std::string>> operationsOf;
  for (const GoldenCall& golden : GoldenCalls()) {
    // Leaves only this row's call in the recorder, since front() below would otherwise keep
    // returning the first row's.
    recorder->Clear();
    golden.call();
    const NativeCall& call = recorder->Calls().front();
    std::string operation = golden.operation;
    // Cuts off the word that marks a variant: "CoreNativeCalls.CallWithString null" becomes
    // "CoreNativeCalls.CallWithString". A name without a space is kept whole, because find then
    // returns npos and substr takes everything to the end.
    operation = operation.substr(0, operation.find(' '));
    // The key joins class and method, for example "tactics.mobile.Core.coreCallWith2", so equal
    // method names in different classes stay apart. The key comes from the recorded call, not from
    // the row, and a key seen for the first time starts with an empty list.
    auto& operations = operationsOf[call.nativeClass + "." + call.method];
    // Adds an operation once per method, however many rows it has. CoreNativeCalls.CallWithString
    // has a plain row and a null row; counted twice, it would look like two operations sharing
    // coreCallWithString.
    if (std::find(operations.begin(), operations.end(), operation) == operations.end())
      operations.push_back(operation);
  }
  std::vector<std::vector<std::string>> shared;
  for (const auto& [method, operations] : operationsOf) {
    // A method reached by a single operation is the normal case and is left out, so the expected
    // list below names just the exceptions.
    if (operations.size() <= 1) continue;
    // Copies the group first and sorts the copy on the next line, because the map's entries are
    // bound as const here.
    shared.push_back(operations);
    // The group was filled in table order. Sorting makes the comparison independent of where its
    // rows stand in the table.
    std::sort(shared.back().begin(), shared.back().end());
  }
  // The groups came out in the order of the native names, which the expected list does not show.
  // Sorted by their operation names, they can be compared with a list kept in plain alphabetical
  // order.
  std::sort(shared.begin(), shared.end());
  // Five of the seven groups are overloads with different argument lists: coreCallWith2, for one,
  // takes two texts from CallWith2 and three from CallWith3B. The two Dialog groups pass the same
  // kinds of arguments as the full operation, with the button texts filled in by the wrapper: "OK"
  // and "Cancel" for CallWith5Default, "OK" alone for CallWith4Default.
  EXPECT_EQ(shared, (std::vector<std::vector<std::string>>{
                        {"CoreNativeCalls.CallWith2", "CoreNativeCalls.CallWith3B"},
                        {"DialogNativeCalls.CallWith4", "DialogNativeCalls.CallWith4Default"},
                        {"DialogNativeCalls.CallWith5", "DialogNativeCalls.CallWith5Default"},
                        {"MainNativeCallsA.Call0D", "MainNativeCallsA.CallWithStringB"},
                        {"MainNativeCallsD.CallWith3", "MainNativeCallsD.CallWithList"},
                        {"PersistentNativeCalls.Call0B", "PersistentNativeCalls.CallWithStringB"},
                        {"PersistentNativeCalls.CallWith4", "PersistentNativeCalls.CallWith6"},
                    }));
}

// These queries answer with a fixed value on the C++ side. They have no row in the table, because
// a row must produce exactly one call.
TEST_F(NativeCallsTest, ConstantQueriesMakeNoCall) {
  EXPECT_TRUE(MainNativeCallsA::AlwaysTrue());
  EXPECT_EQ(UtilityNativeCalls::GetEmptyText(), "");
  EXPECT_EQ(UtilityNativeCalls::GetEmptyTextB(), "");
  EXPECT_EQ(PromoNativeCallsA::TextQuery(), "");
  // One check after all four queries is enough: the recorder began empty, so a call made by any of
  // them would still be listed.
  EXPECT_TRUE(recorder->Calls().empty());
}

// Covers running with no Java side at all. A call must then do nothing and return normally, so
// callers need no check of their own before using a wrapper.
TEST_F(NativeCallsTest, WithoutARuntimeACallIsDropped) {
  // Current() gives a reference that can be assigned, and clearing it takes the runtime away from
  // the wrappers. The fixture still holds its recorder, which is why the list can be read
  // afterwards.
  engine::JavaRuntime::Current() = nullptr;
  // CallWith3 was picked with a long in the middle, which must be turned into text on the normal
  // path, so the call without a runtime is tried with arguments that need conversion and not just
  // with an empty list.
  EXPECT_NO_THROW(MainNativeCallsA::CallWith3("a", 9000000000, "b"));
  EXPECT_TRUE(recorder->Calls().empty());
}

// Runs the facade's methods in a row and compares the whole sequence at the end, so order, number
// of calls and argument texts are checked together. The facade fills some places itself: where it
// has no value it sends the word null as a text, t"null", which differs from the bare null of a
// missing value.
TEST_F(NativeCallsTest, ThePersistentFacadeFillsInTheNullWordAndLowerCaseFlags) {
  PersistentNativeFacade& facade = *PersistentNativeFacade::Instance();
  // The first expected entry depends on the facade not being initialized yet when this test
  // starts.
  facade.Initialize();
  // The second call must add nothing: persistentCall0 stands only once in the expected list, so
  // initializing again is allowed and silent.
  facade.Initialize();
  // Goes to the four-text method as t1, 42, null, null. The long becomes decimal text and the last
  // two places are filled with the word.
  facade.SendLong("t1", 42);
  // The five values are not simply followed by a filler. The word null goes into the fourth place
  // and moves d and e to the fifth and sixth. The method recorded is persistentCallWith4 with six
  // texts, the overload that CallWith6 uses in the table.
  facade.Send5("a", "b", "c", "d", "e");
  // The three numbers cover different float texts: 1.5 stays as it is, ten million switches to
  // exponent form as 1e+07, and a third is cut to seven significant digits as 0.3333333.
  facade.SendFloats("a", "b", 1.5f, 1e7f, 1.0f / 3, "c");
  // Mixes a float and an int among texts. Both arrive as texts, -0.25 and -3, in the places where
  // they were passed.
  facade.SendFloatInt("a", "b", "c", "d", -0.25f, -3, "e");
  // The flag arrives in lower case, as t"true". This is not the spelling of
  // UtilityNativeCalls.CallWithBoolText, whose row expects t"True", so the two conversions can't
  // be exchanged.
  facade.SendFlagD(true);
  facade.SendFlagE(false);
  std::vector<std::string> seen;
  // Puts the method and its arguments into one string per call. A call without arguments keeps the
  // space after its name, which is why the first expected entry is "persistentCall0 " with a
  // trailing space.
  for (const NativeCall& call : recorder->Calls())
    seen.push_back(call.method + " " + DescribeNativeArguments(call.arguments));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "persistentCall0 ",
                      R"(persistentCallWith4B t"t1" t"42" t"null" t"null")",
                      R"(persistentCallWith4 t"a" t"b" t"c" t"null" t"d" t"e")",
                      R"(persistentCallWith6B t"a" t"b" t"1.5" t"1e+07" t"0.3333333" t"c")",
                      R"(persistentCallWith7 t"a" t"b" t"c" t"d" t"-0.25" t"-3" t"e")",
                      R"(persistentCallWithStringD t"true")",
                      R"(persistentCallWithStringE t"false")",
                  }));
  // Asked after the sends, so it also shows that none of them put the facade back to its
  // uninitialized state.
  EXPECT_TRUE(facade.IsInitialized());
}

// Pins down that joining and splitting are not exact opposites. Joining loses empty items at the
// end, while splitting keeps each empty field, so a list that ends in empty items does not come
// back with its old length.
TEST(NativeListCodec, JoinsWithTrailingSeparatorsCutAndSplitsKeepingEmptyFields) {
  // A std::string copy, so that the separator can be put together with literals by + in the
  // expected texts.
  const std::string s(kFieldSeparator);
  // Written out in full this would be a, separator, separator. Both trailing separators are cut,
  // so splitting the result gives one item instead of the original three.
  EXPECT_EQ(JoinList({"a", "", ""}), "a");
  EXPECT_EQ(JoinList({}), "");
  // Gives the same text as the empty list above, so a reader of the joined text can't tell a list
  // of one empty item from a list of none.
  EXPECT_EQ(JoinList({""}), "");
  EXPECT_EQ(JoinList({"a", "b"}), "a" + s + "b");
  // Only the end is trimmed. A leading empty item keeps its separator, so b stays in the second
  // position.
  EXPECT_EQ(JoinList({"", "b"}), s + "b");
  // Splitting the empty text gives one empty field and not an empty list. A list with no items
  // that is joined and split again therefore comes back with one item.
  EXPECT_EQ(SplitList(""), std::vector<std::string>{""});
  // A separator at the end opens one more field, which is empty. JoinList would have cut that
  // separator, so such a text must come from somewhere else.
  EXPECT_EQ(SplitList("a" + s), (std::vector<std::string>{"a", ""}));
  // Two separators in a row enclose an empty field. It is kept, so fields that are read by
  // position don't move up.
  EXPECT_EQ(SplitList("a" + s + s + "b"), (std::vector<std::string>{"a", "", "b"}));
  // Nothing is escaped: a separator inside an item splits it.
  EXPECT_EQ(SplitList(JoinList({"x" + s + "y"})), (std::vector<std::string>{"x", "y"}));
}

// Since joining escapes nothing, a value that holds a separator has to be stopped before it is
// joined. The error must name the operation, because the value alone would not tell which call was
// given it.
TEST(NativeListCodec, AValueWithASeparatorIsRefusedNamingTheOperation) {
  EXPECT_NO_THROW(RequireNoSeparator("plain", "Bridge.Send", {kFieldSeparator}));
  // Written as try and catch instead of EXPECT_THROW because the message is examined too.
  try {
    // The separator is the last character here, which must be refused like any other position even
    // though JoinList trims separators at the end.
    RequireNoSeparator(std::string("a") + std::string(kFieldSeparator), "Bridge.Send", {kFieldSeparator});
    // Reached only when nothing was thrown. It records a failure and returns, and the handler
    // below takes only base::ArgumentError, so another kind of exception also fails the test.
    FAIL() << "no error";
  } catch (const base::ArgumentError& error) {
    // Looks for the operation's name and leaves the rest of the wording free to change.
    EXPECT_THAT(error.what(), testing::HasSubstr("Bridge.Send"));
  }
}

// Follows one map as it grows: empty, one pair, two pairs, then a pair with a null value. Two
// separators are at work, one between a key and its value and another between pairs.
TEST_F(NativeCallsTest, OptionTextsJoinPairsInOrderAndRefuseNullValues) {
  base::OrderedMap<std::string, base::Value> options;
  // An empty map gives no text at all rather than an empty one. The next line expects the same for
  // a null pointer, so callers may pass either to mean no options.
  EXPECT_EQ(PromoNativeCallsB::OptionText(&options), std::nullopt);
  EXPECT_EQ(PromoNativeCallsB::OptionText(nullptr), std::nullopt);
  options.Set("b", base::Value(7));
  const std::string field(kPromoFieldSeparator);
  // The int is turned into decimal text, so the result reads b, field separator, 7, with no pair
  // separator after the last pair.
  EXPECT_EQ(PromoNativeCallsB::OptionText(&options), "b" + field + "7");
  // The key a is added after b and must also come after it in the text. A map sorted by key would
  // put a first, so this shows that the order of insertion is what counts.
  options.Set("a", base::Value(std::string("x")));
  EXPECT_EQ(PromoNativeCallsB::OptionText(&options),
            "b" + field + "7" + std::string(kPromoPairSeparator) + "a" + field + "x");
  // Missing options don't cancel the call. It is still made, with null as its second argument.
  PromoNativeCallsB::CallWithOptions("t", nullptr);
  EXPECT_EQ(DescribeNativeArguments(recorder->Calls().back().arguments), R"(t"t" null)");
  // A default-made Value is null. It joins two good pairs, so the error below can only come from
  // this one.
  options.Set("c", base::Value());
  // Removes the call made with null options, so that the empty list expected at the end speaks
  // only of the call that throws.
  recorder->Clear();
  // The null value must be noticed before anything is handed over. The check after this one finds
  // no call, so the two good pairs are not sent on their own either.
  EXPECT_THROW(PromoNativeCallsB::CallWithOptions("t", &options), base::NullError);
  EXPECT_TRUE(recorder->Calls().empty());
}

// Compares the text conversions with Python over 1000 rounds. The C++ side only writes lines of
// kind, input and produced text; the script judges them. A new kind of line therefore has to be
// known to the script as well.
TEST(NumberTexts, MatchPythonsOwnTextsOnGeneratedValues) {
  // The seed is fixed and the standard defines this generator's output, so each run tests the same
  // numbers and a failure can be repeated. Adding, removing or moving a draw in the loop changes
  // the values after it.
  std::mt19937_64 random(28);
  std::string lines;
  for (int i = 0; i < 1000; ++i) {
    // Uses all 64 bits, so the long texts are tried with both signs and with far more digits than
    // an int has.
    const int64_t wide = static_cast<int64_t>(random());
    // The shift selects which 32 of the 64 bits the cast keeps: a shift of 0 keeps bits 0 to 31, a
    // shift of 31 keeps bits 31 to 62. Both signs occur. The two draws happen in a fixed order,
    // since the left side of a shift is evaluated before the right.
    const int32_t narrow = static_cast<int32_t>(random() >> (random() % 32));
    // Any bit pattern may come up, so the floats include very large and very small ones, and
    // possibly infinities and NaN.
    uint32_t bits = static_cast<uint32_t>(random());
    // Every fourth round replaces the pattern with an eighth between -1250 and 1250, which random
    // bits would hardly ever hit. A remainder of 10001 gives 1 / 8, that is 0.125. Eighths of this
    // size are exact in a float, so their decimal texts are short.
    if (i % 4 == 0)
      bits = std::bit_cast<uint32_t>(static_cast<float>(static_cast<int32_t>(random() % 20001) - 10000) / 8);
    // Reads the bits as a float without converting the value, so the number tested is exactly the
    // pattern that is written to the file below.
    const float number = std::bit_cast<float>(bits);
    const bool flag = random() % 2 == 1;
    // Each line holds the kind, the input and the text from Pack, with a space between. For ints
    // and longs the input is printed by fmt, which keeps it independent of the conversion under
    // test.
    lines += fmt::format("int {} {}\n", narrow, Pack::IntText(narrow).As<std::string>());
    lines += fmt::format("long {} {}\n", wide, Pack::LongText(wide).As<std::string>());
    // NaN rounds leave out the float line only; the other five kinds are still written. All random
    // draws are done by now, so skipping it doesn't change later rounds.
    if (!std::isnan(number)) {
      // The float is passed on as its four bytes in memory order, because a decimal input would
      // itself depend on rounding. On a little-endian machine 1.5, whose bits are 3fc00000, is
      // written as 0000c03f.
      const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&bits);
      lines += fmt::format("float {:02x}{:02x}{:02x}{:02x} {}\n", bytes[0], bytes[1], bytes[2], bytes[3],
                           Pack::FloatText(number));
    }
    // The same flag is written three times, once for each spelling, with the input always given as
    // 1 or 0 so that it can't be confused with the text being checked.
    lines += fmt::format("truefalse {} {}\n", flag ? 1 : 0, Pack::TrueFalseText(flag));
    lines += fmt::format("lower {} {}\n", flag ? 1 : 0, Pack::LowerFlagText(flag));
    lines += fmt::format("digit {} {}\n", flag ? 1 : 0, Pack::Digit(flag).As<std::string>());
  }
  // Lives until the end of the test, so the folder is still there while the script reads the file.
  TempFolder folder;
  // Everything goes into one file, at most 6000 lines, so Python is started once and not once per
  // value.
  base::WriteFile(folder.Path() / "numbers", lines);
  std::string printed;
  // An exit status of 0 means that the script accepted the file. On any other status its captured
  // output is added to the failure message, since the status alone would not say which text
  // differs.
  EXPECT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/number_texts.py", (folder.Path() / "numbers").string()},
                      &printed),
            0)
      << printed;
}

// A component that keeps the texts it is sent. The answer test spawns it to see whether a native
// answer arrives, when it does, and with what text.
struct AnswerReceiver : engine::Behaviour {
  // Gives the type's base and the name under which OnAnswer can be called. Answers name their
  // method by text, so this string must match the one passed to AnswerWith; renaming the C++
  // method alone would not change it.
  static void Describe(base::TypeBuilder<AnswerReceiver>& type) {
    type.Base<engine::Behaviour>().Method("OnAnswer", &AnswerReceiver::OnAnswer);
  }
  void OnAnswer(std::string text) { heard.push_back(std::move(text)); }
  // Holds the texts in order of arrival, so an answer delivered twice would show as two entries.
  std::vector<std::string> heard;
};

// Java replies later by naming an object and a method, not by a return value. This test covers a
// reply that finds its receiver and one whose receiver doesn't exist.
TEST_F(NativeCallsTest, ACannedAnswerReachesItsReceiverOnTheNextFrame) {
  // Comes before the spawn, so that the type and its method name are known by the time the answer
  // is delivered.
  base::RegisterTypes<AnswerReceiver>();
  AnswerReceiver& receiver = Spawn<AnswerReceiver>("AnswerReceiver");
  // Prepared before the call it belongs to. The first two texts say which native call triggers the
  // answer, the next two say where it goes, and the last is what it carries.
  recorder->AnswerWith("tactics.mobile.HubD", "hubDCall0", "AnswerReceiver", "OnAnswer", "ok|1");
  HubDNativeCalls::Call0();
  // Nothing may arrive during the call itself. Code that makes a native call can therefore finish
  // its own work before the answer runs.
  EXPECT_TRUE(receiver.heard.empty());
  RunFrames(1);
  // Compares the whole list, so one frame must deliver the answer exactly once and with its text
  // unchanged, the bar included.
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"ok|1"});

  // Nothing with this name was spawned in the test, so the answer has nowhere to go. A different
  // native method is used, which keeps it apart from the answer set up above.
  recorder->AnswerWith("tactics.mobile.HubD", "hubDCall0B", "NoSuchReceiver", "OnAnswer", "x");
  HubDNativeCalls::Call0B();
  // Set up after the call but before the frame, because the error about the missing receiver comes
  // up only on delivery. The name is the text the error is expected to contain.
  ExpectedError expected("NoSuchReceiver");
  RunFrames(1);
}

}  // namespace
}  // namespace mobile

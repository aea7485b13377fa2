#!/usr/bin/env python3
"""Writes sample projects for the project tool's tests, made from the description of the project format.

usage: make_samples.py OUTPUT_FOLDER

OUTPUT_FOLDER/
  App/App.xcodeproj/project.pbxproj   a project in the readable layout, objects in the order a save writes
  App/Info.plist                      its property list, by plistlib (XML)
  Binary/Binary.xcodeproj/...         a second project, whose property list is binary
  Data/Plugins/Social/...             a folder of a mod: sources, a framework, a bundle, en and fr
                                      localizations, and files that the mod excludes
  mods/Social.json, mods/*.json       mods, by json.dumps
  texts/*.pbxproj                     more project texts, for decoding and encoding alone
"""
import json
import os
import plistlib
import sys

HEADER = "// !$*UTF8*$!"
BUILD_FILE = "PBXBuildFile"
FILE_REFERENCE = "PBXFileReference"
PHASE_COMMENTS = {
    "PBXFrameworksBuildPhase": "Frameworks",
    "PBXResourcesBuildPhase": "Resources",
    "PBXShellScriptBuildPhase": "ShellScript",
    "PBXSourcesBuildPhase": "Sources",
    "PBXCopyFilesBuildPhase": "CopyFiles",
}
GROUPS = ("PBXGroup", "PBXVariantGroup")


def is_identifier(text):
    return isinstance(text, str) and len(text) == 24 and all(c in "0123456789ABCDEF" for c in text)


def reads_as_integer(text):
    try:
        value = int(text)
    except ValueError:
        return False
    return str(value) == text and -2**31 <= value < 2**31


def is_safe(text):
    if not text or any(not (c.isascii() and (c.isalnum() or c in "_$./")) for c in text):
        return False
    if "/*" in text or "//" in text:
        return False
    return len(text) == 24 or not reads_as_integer(text)


class Writer:
    """The readable layout: tabs, a section around each run of objects of one type, and a comment after
    every identifier that names an object."""

    def __init__(self, root):
        self.objects = root["objects"]
        self.root_object = root["rootObject"]
        self.parents = {}
        for identifier, value in self.objects.items():
            kind = value.get("isa")
            if kind in PHASE_COMMENTS:
                for child in value.get("files", []):
                    self.parents[child] = identifier
            elif kind in GROUPS:
                for child in value.get("children", []):
                    self.parents[child] = identifier
        self.section = None

    def comment(self, identifier):
        value = self.objects.get(identifier)
        if value is None:
            return ""
        kind = value.get("isa")
        if kind == BUILD_FILE:
            return self.comment(value["fileRef"]) if "fileRef" in value else None
        if kind == FILE_REFERENCE or kind in GROUPS:
            return value.get("name", value.get("path"))
        if kind == "PBXProject" or identifier == self.root_object:
            return "Project object"
        if kind in PHASE_COMMENTS:
            return PHASE_COMMENTS[kind]
        if kind == "XCConfigurationList":
            return value.get("comment")
        return value.get("name")

    def phase_comment(self, identifier):
        parent = self.parents.get(identifier)
        if identifier not in self.objects or parent is None:
            return None
        if self.objects[parent].get("isa") not in PHASE_COMMENTS:
            return None
        return self.comment(parent)

    def text(self, text):
        if is_identifier(text):
            comment = self.comment(text)
            if comment is None:
                return text
            phase = self.phase_comment(text)
            return "%s /* %s in %s */" % (text, comment, phase) if phase else "%s /* %s */" % (text, comment)
        return text if is_safe(text) else '"%s"' % text

    def value(self, value, readable, depth):
        if isinstance(value, dict):
            return self.dictionary(value, readable, depth)
        if isinstance(value, list):
            out = "(" + ("\n" if readable else "")
            for item in value:
                out += "\t" * (depth + 1) if readable else ""
                out += self.value(item, readable, depth + 1) + "," + ("\n" if readable else " ")
            return out + ("\t" * depth if readable else "") + ")"
        if isinstance(value, int):
            return str(value)
        return self.text(value)

    def dictionary(self, dictionary, readable, depth):
        out = "{" + ("\n" if readable else "")
        for key, value in dictionary.items():
            kind = value.get("isa") if isinstance(value, dict) else None
            if readable and depth == 1:
                if self.section and self.section != kind:
                    out += "/* End %s section */\n" % self.section
                if kind and kind != self.section:
                    out += "\n/* Begin %s section */\n" % kind
                self.section = kind
            out += "\t" * (depth + 1) if readable else ""
            out += self.text(key) + " = "
            out += self.value(value, readable and kind not in (BUILD_FILE, FILE_REFERENCE), depth + 1)
            out += ";" + ("\n" if readable else " ")
        if readable:
            if depth == 1 and self.section:
                out += "/* End %s section */\n" % self.section
                self.section = None
            out += "\t" * depth
        return out + "}"


def project_text(root):
    return HEADER + "\n" + Writer(root).dictionary(root, True, 0) + "\n"


class Ids:
    """Identifiers that ascend in the order they are asked for, so that every run of objects of one type
    lies in identifier order, as a save writes it."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.next = 1

    def __call__(self):
        identifier = "%s%016X" % (self.prefix, self.next)
        self.next += 1
        return identifier


def ordered_objects(objects):
    """The objects as a save writes them: type names ascending, identifiers ascending within a type."""
    return dict(sorted(objects.items(), key=lambda item: (item[1]["isa"], item[0])))


def sample_project(name, ids, extra_files=()):
    o = {}
    f_main, f_delegate_m, f_delegate_h, f_plist, f_libz, f_app, f_spaced, f_quoted = (ids() for _ in range(8))
    b_main, b_delegate, b_libz, b_plist, b_spaced = (ids() for _ in range(5))
    g_main, g_classes, g_products, g_frameworks = (ids() for _ in range(4))
    p_sources, p_frameworks, p_resources, p_script = (ids() for _ in range(4))
    target, project = ids(), ids()
    c_project_debug, c_project_release, c_target_debug, c_target_release = (ids() for _ in range(4))
    l_project, l_target = ids(), ids()
    proxy = ids()
    # An identifier of digits alone, which is still an identifier.
    dependency = "%024d" % (int(ids()[-6:], 16) + 100000000000000000000000 // 10)
    variant, f_strings_en = ids(), ids()

    o[b_main] = {"isa": BUILD_FILE, "fileRef": f_main}
    o[b_delegate] = {"isa": BUILD_FILE, "fileRef": f_delegate_m, "settings": {"COMPILER_FLAGS": "-fobjc-arc"}}
    o[b_libz] = {"isa": BUILD_FILE, "fileRef": f_libz, "settings": {"ATTRIBUTES": ["Weak"]}}
    o[b_plist] = {"isa": BUILD_FILE, "fileRef": f_plist}
    o[b_spaced] = {"isa": BUILD_FILE, "fileRef": f_spaced}
    o[proxy] = {"isa": "PBXContainerItemProxy", "containerPortal": project, "proxyType": 1,
                "remoteGlobalIDString": target, "remoteInfo": "App"}
    o[f_main] = {"isa": FILE_REFERENCE, "fileEncoding": 4, "lastKnownFileType": "sourcecode.c.objc",
                 "path": "main.m", "sourceTree": "<group>"}
    o[f_delegate_m] = {"isa": FILE_REFERENCE, "lastKnownFileType": "sourcecode.cpp.objcpp",
                       "path": "AppDelegate.mm", "sourceTree": "<group>"}
    o[f_delegate_h] = {"isa": FILE_REFERENCE, "lastKnownFileType": "sourcecode.c.h", "path": "AppDelegate.h",
                       "sourceTree": "<group>"}
    o[f_plist] = {"isa": FILE_REFERENCE, "lastKnownFileType": "text.plist.xml", "path": "Info.plist",
                  "sourceTree": "<group>"}
    o[f_libz] = {"isa": FILE_REFERENCE, "lastKnownFileType": "sourcecode.text-based-dylib-definition",
                 "name": "libz.tbd", "path": "usr/lib/libz.tbd", "sourceTree": "SDKROOT"}
    o[f_app] = {"isa": FILE_REFERENCE, "explicitFileType": "wrapper.application", "includeInIndex": 0,
                "path": name + ".app", "sourceTree": "BUILT_PRODUCTS_DIR"}
    o[f_spaced] = {"isa": FILE_REFERENCE, "lastKnownFileType": "sourcecode.c.objc", "name": "My File.m",
                   "path": "Classes/My File.m", "sourceTree": "SOURCE_ROOT"}
    o[f_quoted] = {"isa": FILE_REFERENCE, "lastKnownFileType": "text", "name": 'say \\"hi\\".txt',
                   "path": 'Docs/say \\"hi\\".txt', "sourceTree": "SOURCE_ROOT"}
    o[f_strings_en] = {"isa": FILE_REFERENCE, "lastKnownFileType": "text.plist.strings", "name": "en",
                       "path": "en.lproj/InfoPlist.strings", "sourceTree": "<group>"}
    o[p_frameworks] = {"isa": "PBXFrameworksBuildPhase", "buildActionMask": 2147483647, "files": [b_libz],
                       "runOnlyForDeploymentPostprocessing": 0}
    o[g_main] = {"isa": "PBXGroup", "children": [g_classes, f_plist, variant, g_frameworks, g_products],
                 "sourceTree": "<group>"}
    o[g_classes] = {"isa": "PBXGroup", "children": [f_delegate_h, f_delegate_m, f_main, f_spaced, f_quoted],
                    "path": "Classes", "sourceTree": "<group>"}
    o[g_frameworks] = {"isa": "PBXGroup", "children": [f_libz], "name": "Frameworks", "sourceTree": "<group>"}
    o[g_products] = {"isa": "PBXGroup", "children": [f_app], "name": "Products", "sourceTree": "<group>"}
    o[target] = {"isa": "PBXNativeTarget", "buildConfigurationList": l_target,
                 "buildPhases": [p_sources, p_frameworks, p_resources, p_script], "buildRules": [],
                 "dependencies": [dependency], "name": "App", "productName": name, "productReference": f_app,
                 "productType": "com.apple.product-type.application"}
    o[project] = {"isa": "PBXProject",
                  "attributes": {"LastUpgradeCheck": "0700", "ORGANIZATIONNAME": "Sample & Co",
                                 "TargetAttributes": {target: {"CreatedOnToolsVersion": "7.0"}}},
                  "buildConfigurationList": l_project, "compatibilityVersion": "Xcode 3.2",
                  "developmentRegion": "English", "hasScannedForEncodings": 0,
                  "knownRegions": ["en", "Base"], "mainGroup": g_main, "productRefGroup": g_products,
                  "projectDirPath": "", "projectRoot": "", "targets": [target]}
    o[p_resources] = {"isa": "PBXResourcesBuildPhase", "buildActionMask": 2147483647,
                      "files": [b_plist], "runOnlyForDeploymentPostprocessing": 0}
    o[p_script] = {"isa": "PBXShellScriptBuildPhase", "buildActionMask": 2147483647, "files": [],
                   "inputPaths": [], "name": "Stamp", "outputPaths": [], "runOnlyForDeploymentPostprocessing": 0,
                   "shellPath": "/bin/sh", "shellScript": 'echo \\"built\\" > stamp.txt\\n'}
    o[p_sources] = {"isa": "PBXSourcesBuildPhase", "buildActionMask": 2147483647,
                    "files": [b_main, b_delegate, b_spaced], "runOnlyForDeploymentPostprocessing": 0}
    o[dependency] = {"isa": "PBXTargetDependency", "target": target, "targetProxy": proxy}
    o[variant] = {"isa": "PBXVariantGroup", "children": [f_strings_en], "name": "InfoPlist.strings",
                  "sourceTree": "<group>"}
    for identifier, configuration in ((c_project_debug, "Debug"), (c_project_release, "Release")):
        o[identifier] = {"isa": "XCBuildConfiguration",
                         "buildSettings": {"ALWAYS_SEARCH_USER_PATHS": "NO", "SDKROOT": "iphoneos",
                                           "HEADER_SEARCH_PATHS": "$(inherited)", "BIG": "12345678901234567890"},
                         "name": configuration}
    for identifier, configuration in ((c_target_debug, "Debug"), (c_target_release, "Release")):
        o[identifier] = {"isa": "XCBuildConfiguration",
                         "buildSettings": {"INFOPLIST_FILE": "Info.plist", "OTHER_LDFLAGS": ["-ObjC"],
                                           "LIBRARY_SEARCH_PATHS": ["$(inherited)", '\\"$(SRCROOT)/Libs\\"'],
                                           "PRODUCT_NAME": "$(TARGET_NAME)"},
                         "name": configuration}
    o[l_project] = {"isa": "XCConfigurationList", "buildConfigurations": [c_project_debug, c_project_release],
                    "defaultConfigurationIsVisible": 0, "defaultConfigurationName": "Release"}
    o[l_target] = {"isa": "XCConfigurationList", "buildConfigurations": [c_target_debug, c_target_release],
                   "defaultConfigurationIsVisible": 0, "defaultConfigurationName": "Release"}
    root = {"archiveVersion": 1, "classes": {}, "objectVersion": 46, "objects": ordered_objects(o),
            "rootObject": project}
    return root


def write(path, content, binary=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb" if binary else "w", encoding=None if binary else "utf-8", newline="" if not binary else None) as f:
        f.write(content)


INFO = {"CFBundleName": "App", "CFBundleVersion": "1.0", "UIRequiredDeviceCapabilities": ["armv7"],
        "CFBundleURLTypes": [{"CFBundleTypeRole": "Viewer", "CFBundleURLName": "social",
                              "CFBundleURLSchemes": ["old"], "Extra": True}]}

SOCIAL_MOD = {
    "group": "Social",
    "libraries": ["libsqlite3.tbd", "libc++.tbd:weak"],
    "frameworks": ["Security.framework", "StoreKit.framework:weak"],
    "files": ["Plugins/Social/Extra/Bridge.m", "Plugins/Social/Extra/Social.framework"],
    "embed": ["Plugins/Social/Extra/Social.framework"],
    "folders": ["Plugins/Social/Sources"],
    "exclude": ["\\.meta$", "/Tests/"],
    "librarySearchPaths": ["$(SRCROOT)/Libraries", "Plugins/Social/Lib Folder"],
    "headerSearchPaths": ["Plugins/Social/Headers/**", "$(inherited)"],
    "compilerFlags": ["-DSOCIAL=1"],
    "linkerFlags": ["-ObjC", "-lz"],
    "plist": {
        "urlTypes": [{"name": "social", "schemes": ["social", "fb123"]},
                     {"name": "share", "role": "Viewer", "schemes": ["share"]}],
        "SocialSettings": {"AppId": "123", "Enabled": True, "Retries": 3, "Hosts": ["a.example", "b.example"],
                           "Nested": {"Name": "Zoë \"quoted\"", "Ratio": 0.1}},
    },
}


def main():
    out = sys.argv[1]
    for name, binary in (("App", False), ("Binary", True)):
        ids = Ids({"App": "A0B1C2D3", "Binary": "0F1E2D3C"}[name])
        root = sample_project(name, ids)
        write(os.path.join(out, name, name + ".xcodeproj", "project.pbxproj"), project_text(root))
        write(os.path.join(out, name, "Info.plist"),
              plistlib.dumps(INFO, fmt=plistlib.FMT_BINARY if binary else plistlib.FMT_XML, sort_keys=False),
              binary=True)
        for relative in ("Classes/main.m", "Classes/AppDelegate.mm", "Classes/AppDelegate.h", "Classes/My File.m",
                         'Docs/say "hi".txt', "en.lproj/InfoPlist.strings"):
            write(os.path.join(out, name, relative), "// a file of the sample\n")

    data = os.path.join(out, "Data")
    social = os.path.join(data, "Plugins", "Social")
    files = {
        "Sources/Social.m": "// a source\n",
        "Sources/Social.h": "// a header\n",
        "Sources/Share View.mm": "// a source with a blank in its name\n",
        "Sources/Social.m.meta": "excluded\n",
        "Sources/Tests/SocialTests.m": "excluded by its folder\n",
        "Sources/Net/Client.c": "// a source in a sub-folder\n",
        "Sources/Net/Client.cpp.meta": "excluded\n",
        "Sources/Assets.bundle/image.png": "not walked into\n",
        "Sources/Resources/en.lproj/Localizable.strings": "\"hi\" = \"hi\";\n",
        "Sources/Resources/en.lproj/Social.storyboard": "<document/>\n",
        "Sources/Resources/fr.lproj/Localizable.strings": "\"hi\" = \"salut\";\n",
        "Sources/Resources/fr.lproj/Social.storyboard": "<document/>\n",
        "Sources/Resources/logo.png": "png\n",
        "Extra/Bridge.m": "// a file of the mod\n",
        "Extra/Social.framework/Social": "binary\n",
        "Lib Folder/libsocial.a": "archive\n",
        "Headers/Social.h": "// header\n",
    }
    for relative, content in files.items():
        write(os.path.join(social, relative), content)

    mods = os.path.join(out, "mods")
    write(os.path.join(mods, "Social.json"), json.dumps(SOCIAL_MOD, indent=2))
    # Broken in its fifth section, the embed list, whose item is no text.
    fifth = dict(SOCIAL_MOD)
    fifth["embed"] = [5]
    write(os.path.join(mods, "FifthFails.json"), json.dumps(fifth))
    write(os.path.join(mods, "NotAnObject.json"), json.dumps(["a"]))
    write(os.path.join(mods, "Empty.json"), json.dumps({}))
    wrong_kind = dict(SOCIAL_MOD)
    wrong_kind["files"] = {"a": 1}
    write(os.path.join(mods, "WrongKind.json"), json.dumps(wrong_kind))
    bad_item = dict(SOCIAL_MOD)
    bad_item["linkerFlags"] = ["-ObjC", None]
    write(os.path.join(mods, "BadItem.json"), json.dumps(bad_item))
    bad_pattern = dict(SOCIAL_MOD)
    bad_pattern["exclude"] = ["(unclosed"]
    write(os.path.join(mods, "BadPattern.json"), json.dumps(bad_pattern))

    texts = os.path.join(out, "texts")
    write(os.path.join(texts, "empty.pbxproj"), HEADER + "\n{\n}\n")
    tiny = {"archiveVersion": 1, "classes": {}, "objectVersion": 46,
            "objects": {"0123456789ABCDEF01234567": {"isa": "PBXProject", "name": "Tiny", "mainGroup": "",
                                                     "targets": [], "numbers": ["007", "-0", "2147483648", 12,
                                                                                -12, "", "a b", "/*x", "//"]}},
            "rootObject": "0123456789ABCDEF01234567"}
    write(os.path.join(texts, "tiny.pbxproj"), project_text(tiny))


if __name__ == "__main__":
    main()

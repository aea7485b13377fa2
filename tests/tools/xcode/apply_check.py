#!/usr/bin/env python3
"""Runs `xcode apply` on copies of the sample projects, as a user would, and checks what it wrote.

usage: apply_check.py XCODE_PROGRAM WORK_FOLDER
"""
import copy
import os
import plistlib
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "check"))
sys.path.insert(0, HERE)
import make_samples  # noqa: E402
import project_text  # noqa: E402

PHASE_OF_EXTENSION = {
    ".m": "PBXSourcesBuildPhase", ".mm": "PBXSourcesBuildPhase", ".c": "PBXSourcesBuildPhase",
    ".cpp": "PBXSourcesBuildPhase", ".framework": "PBXFrameworksBuildPhase", ".tbd": "PBXFrameworksBuildPhase",
    ".a": "PBXFrameworksBuildPhase", ".png": "PBXResourcesBuildPhase", ".strings": "PBXResourcesBuildPhase",
    ".storyboard": "PBXResourcesBuildPhase", ".bundle": "PBXResourcesBuildPhase",
    ".plist": "PBXResourcesBuildPhase",
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*arguments, expect=0, prefix=()):
    result = subprocess.run(list(prefix) + list(arguments), capture_output=True, text=True)
    check(result.returncode == expect, "%s exited %d, not %d: %s" % (" ".join(arguments), result.returncode,
                                                                     expect, result.stderr))
    return result


def unescaped(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def expected_plist(info, mod):
    merged = copy.deepcopy(info)
    entries = mod["plist"]
    for key, value in entries.items():
        if key == "urlTypes":
            items = merged.get("CFBundleURLTypes", [])
            for item in value:
                role = item.get("role") or "Editor"
                found = next((e for e in items if e["CFBundleURLName"] == item["name"]), None)
                if found is not None:
                    found["CFBundleTypeRole"] = role
                    found["CFBundleURLSchemes"] = list(item["schemes"])
                else:
                    items.append({"CFBundleTypeRole": role, "CFBundleURLName": item["name"],
                                  "CFBundleURLSchemes": list(item["schemes"])})
            merged["CFBundleURLTypes"] = items
        else:
            def real(v):
                if isinstance(v, bool):
                    return v
                if isinstance(v, (int, float)):
                    return float(v)
                if isinstance(v, dict):
                    return {k: real(x) for k, x in v.items()}
                if isinstance(v, list):
                    return [real(x) for x in v]
                return v
            merged[key] = real(value)
    return merged


def same(a, b):
    if isinstance(a, dict) and isinstance(b, dict):
        return list(a) == list(b) and all(same(a[k], b[k]) for k in a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    return type(a) == type(b) and a == b


def read_project(folder, name):
    with open(os.path.join(folder, name + ".xcodeproj", "project.pbxproj"), encoding="utf-8") as f:
        return project_text.read(f.read())


def check_project(root, folder, label):
    objects = root["objects"]
    for reference in project_text.references(root):
        check(reference in objects, "%s: the identifier %s names no object" % (label, reference))
    for identifier, value in objects.items():
        if value["isa"] == "PBXFileReference" and value.get("sourceTree") == "SOURCE_ROOT":
            path = os.path.join(folder, unescaped(value["path"]))
            check(os.path.exists(path), "%s: %s is not there" % (label, path))
        if value["isa"] == "XCBuildConfiguration":
            for key, setting in value.get("buildSettings", {}).items():
                if isinstance(setting, list):
                    check(len(setting) == len(set(setting)), "%s: %s repeats a value: %s" % (label, key, setting))
    for identifier, phase in objects.items():
        kind = phase["isa"]
        if not kind.endswith("BuildPhase") or kind == "PBXShellScriptBuildPhase":
            continue
        for build_file in phase.get("files", []):
            reference = objects[objects[build_file]["fileRef"]]
            extension = os.path.splitext(unescaped(reference["path"]))[1]
            if kind == "PBXCopyFilesBuildPhase":
                check(extension == ".framework", "%s: %s is embedded" % (label, reference["path"]))
                check(objects[build_file]["settings"]["ATTRIBUTES"] == ["CodeSignOnCopy", "RemoveHeadersOnCopy"],
                      "%s: an embedded file without its attributes" % label)
            else:
                check(PHASE_OF_EXTENSION.get(extension) == kind,
                      "%s: %s sits in %s" % (label, reference["path"], kind))


def named(objects, kind, name):
    return [i for i, v in objects.items() if v["isa"] == kind and unescaped(v.get("name", "")) == name]


def main():
    program, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    samples = os.path.join(work, "samples")
    subprocess.run([sys.executable, os.path.join(HERE, "make_samples.py"), samples], check=True)
    data = os.path.join(samples, "Data")
    mod = os.path.join(samples, "mods", "Social.json")

    for name, binary in (("App", False), ("Binary", True)):
        folder = os.path.join(samples, name)
        before = read_project(folder, name)
        run(program, "apply", "--data-folder", data, "--base", data, "--backup", folder, mod)
        with open(os.path.join(folder, "Info.plist"), "rb") as f:
            written = f.read()
        check(written.startswith(b"<?xml"), "%s: the property list is written back as XML" % name)
        check(same(plistlib.loads(written), expected_plist(make_samples.INFO, make_samples.SOCIAL_MOD)),
              "%s: the property list is not Python's merge: %s" % (name, plistlib.loads(written)))
        root = read_project(folder, name)
        check_project(root, folder, name)
        objects = root["objects"]
        check(os.path.exists(os.path.join(folder, name + ".xcodeproj", "project.backup.pbxproj")),
              "%s: no backup" % name)

        for old in before["objects"]:
            check(old in objects, "%s: the object %s was lost" % (name, old))
        project = objects[root["rootObject"]]
        check(project["knownRegions"] == ["en", "Base", "fr"], "%s: regions %s" % (name, project["knownRegions"]))
        for strings in ("Localizable.strings", "Social.storyboard"):
            groups = named(objects, "PBXVariantGroup", strings)
            check(len(groups) == 1, "%s: %d variant groups for %s" % (name, len(groups), strings))
            if groups:
                regions = sorted(objects[c]["name"] for c in objects[groups[0]]["children"])
                check(regions == ["en", "fr"], "%s: %s holds %s" % (name, strings, regions))
        for absent in ("Social.m.meta", "SocialTests.m", "image.png", "Client.cpp.meta"):
            check(not named(objects, "PBXFileReference", absent), "%s: %s was added" % (name, absent))
        for present in ("Social.m", "Social.h", "Share View.mm", "Client.c", "Assets.bundle", "logo.png",
                        "Bridge.m", "Social.framework", "libsqlite3.tbd", "libc++.tbd", "Security.framework",
                        "StoreKit.framework"):
            check(len(named(objects, "PBXFileReference", present)) == 1, "%s: %s is not there once" % (name, present))
        weak = [v for v in objects.values() if v["isa"] == "PBXBuildFile" and
                "Weak" in v.get("settings", {}).get("ATTRIBUTES", [])]
        weak_names = sorted(objects[v["fileRef"]]["name"] for v in weak)
        check(weak_names == ["StoreKit.framework", "libc++.tbd", "libz.tbd"], "%s: weak links %s" % (name, weak_names))
        configurations = [v for v in objects.values() if v["isa"] == "XCBuildConfiguration"]
        for configuration in configurations:
            settings = configuration["buildSettings"]
            check(settings["OTHER_LDFLAGS"][-2:] == ["-ObjC", "-lz"] or settings["OTHER_LDFLAGS"] == ["-ObjC", "-lz"],
                  "%s: linker flags %s" % (name, settings["OTHER_LDFLAGS"]))
            check('\\"' + data + '/Plugins/Social/Lib Folder\\"' in settings["LIBRARY_SEARCH_PATHS"],
                  "%s: the quoted search path is missing: %s" % (name, settings["LIBRARY_SEARCH_PATHS"]))
            headers = settings["HEADER_SEARCH_PATHS"]
            check(headers.count("$(inherited)") == 1 and data + "/Plugins/Social/Headers/**" in headers,
                  "%s: header paths %s" % (name, headers))

        def embedded(root):
            return sum(len(v.get("files", [])) for v in root["objects"].values() if v["isa"] == "PBXCopyFilesBuildPhase")

        references = len([v for v in objects.values() if v["isa"] == "PBXFileReference"])
        check(embedded(root) == 1, "%s: %d embedded files" % (name, embedded(root)))
        # A second apply finds every file by its name and adds nothing, but embeds the framework once more.
        run(program, "apply", "--data-folder", data, "--base", data, folder, mod)
        again = read_project(folder, name)
        check(embedded(again) == 2, "%s: %d embedded files after a second apply" % (name, embedded(again)))
        check(len([v for v in again["objects"].values() if v["isa"] == "PBXFileReference"]) == references,
              "%s: a second apply added file references" % name)
        check_project(again, folder, name + " again")

    # Failures leave both files byte for byte as they were, on samples that the tool has not written.
    samples = os.path.join(work, "fresh")
    subprocess.run([sys.executable, os.path.join(HERE, "make_samples.py"), samples], check=True)
    data = os.path.join(samples, "Data")
    mod = os.path.join(samples, "mods", "Social.json")
    folder = os.path.join(samples, "App")
    files = [os.path.join(folder, "App.xcodeproj", "project.pbxproj"), os.path.join(folder, "Info.plist")]

    def contents():
        result = []
        for path in files:
            with open(path, "rb") as f:
                result.append(f.read())
        return result

    unchanged = contents()
    for broken in ("FifthFails", "NotAnObject", "Empty", "WrongKind", "BadItem", "BadPattern"):
        result = run(program, "apply", "--data-folder", data, "--base", data, folder, mod,
                     os.path.join(samples, "mods", broken + ".json"), expect=1)
        lines = result.stderr.strip().splitlines()
        check(len(lines) == 1 and broken + ".json" in lines[0], "%s: the error is %r" % (broken, result.stderr))
        check(contents() == unchanged, "%s: the files changed" % broken)
    result = run(program, "apply", "--base", data, folder, mod, expect=1)
    check("--data-folder" in result.stderr and contents() == unchanged, "no data folder: %r" % result.stderr)
    result = run(program, "apply", "--data-folder", data, os.path.join(samples, "Data"), mod, expect=2)
    check(contents() == unchanged, "an empty project changed the files")

    # A truncated project file: one line that names it and the place.
    broken = os.path.join(samples, "Broken")
    shutil.copytree(os.path.join(samples, "Binary"), broken)
    broken_file = os.path.join(broken, "Binary.xcodeproj", "project.pbxproj")
    with open(broken_file, "rb") as f:
        text = f.read()
    with open(broken_file, "wb") as f:
        f.write(text[:len(text) // 2])
    result = run(program, "apply", "--data-folder", data, "--base", data, broken, mod, expect=1)
    lines = result.stderr.strip().splitlines()
    check(len(lines) == 1 and broken_file + ": line " in lines[0], "a truncated project: %r" % result.stderr)
    with open(broken_file, "rb") as f:
        check(f.read() == text[:len(text) // 2], "a truncated project was changed")

    # A container folder that refuses the write, for a user whom its permissions bind.
    container = os.path.join(folder, "App.xcodeproj")
    os.chmod(container, 0o555)
    os.chmod(folder, 0o777)
    os.chmod(files[1], 0o666)
    result = run(program, "apply", "--data-folder", data, "--base", data, folder, mod, expect=1,
                 prefix=("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"))
    check(contents() == unchanged, "a folder that refused the write: the files changed")
    os.chmod(container, 0o755)
    # A disk that fills: files may grow to 4 KiB, less than the project needs.
    result = run("bash", "-c", 'trap "" XFSZ; ulimit -f 4; exec "$@"', "bash", program, "apply", "--data-folder",
                 data, "--base", data, folder, mod, expect=1)
    check(contents() == unchanged, "a full disk: the files changed")

    if not failures:
        shutil.rmtree(work)
    for failure in failures:
        print(failure)
    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

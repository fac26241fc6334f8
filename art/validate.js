// Checks the .glb files named on the command line and fails if any has an error.
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

async function check(file) {
    const bytes = new Uint8Array(fs.readFileSync(file));
    const { issues, info } = await validator.validateBytes(bytes);
    console.log(`${path.basename(file)}: ${info.totalTriangleCount} triangles, ` +
        `${info.drawCallCount} draws, ${Math.round(bytes.length / 1024)} KB, ` +
        `${issues.numErrors} errors`);
    for (const error of issues.messages.filter((m) => m.severity === 0).slice(0, 10)) {
        console.error(`  ${error.pointer}: ${error.message}`);
        process.exitCode = 1;
    }
}

process.argv.slice(2).forEach(check);

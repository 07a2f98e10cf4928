set -e
cd /root/.cache/zelk/work-8084bb1bd529
cmake --build build --parallel 2 > build.log 2>&1 || { tail -20 build.log; exit 1; }
cmake --install build > install.log 2>&1
touch /root/.cache/zelk/qt-6.8.2-windows-static-f9d04d3b1e88/.complete
echo done
